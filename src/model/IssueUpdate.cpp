/*
 * Compares, copies and merges issues field by field, so that an edit can be combined with what
 * others stored meanwhile. DifferingFields is the base: MergeOthersChanges runs it on the three
 * pairs of shown, stored and mine, and takes over single values with CopyField. The Texts table
 * serves both the comparison and the check for broken surrogate pairs, while numbers and users are
 * handled one by one.
 */
#include "model/IssueUpdate.h"

#include "model/IssueDataItem.h"

#include <algorithm>
#include <array>

namespace {

// Falls back to the stored id when no user object is set, so an unresolved user with stored id 7
// equals a resolved one whose id is 7.
quint32 UserId(const CIssueUserItem* user, quint32 storedId)
{
    return user ? user->m_nID : storedId;
}

using Text = QString (CIssueDataItem::*)() const;
// The text fields, in column order.
constexpr std::array<std::pair<IssueField, Text>, 8> Texts{{
    {IssueField::Title, &CIssueDataItem::GetTitle},
    {IssueField::Product, &CIssueDataItem::GetProduct},
    {IssueField::Component, &CIssueDataItem::GetComponent},
    {IssueField::Version, &CIssueDataItem::GetVersion},
    {IssueField::Platform, &CIssueDataItem::GetPlatform},
    {IssueField::Milestone, &CIssueDataItem::GetMilestone},
    {IssueField::Dependencies, &CIssueDataItem::GetDependencies},
    {IssueField::Distribution, &CIssueDataItem::GetDistribution},
}};

// A high surrogate followed by a low one is skipped as a pair; any other surrogate is a half. So
// "a", high, low passes, while low, high fails at its first unit, and a high one at the very end
// fails because nothing follows it.
bool HoldsHalfCharacter(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return true;
    }
    return false;
}

} // namespace

// Stops at the first hit, so the order of Texts decides which field is reported when several are
// broken.
std::optional<IssueField> FieldWithHalfCharacter(const CIssueDataItem& item)
{
    for (const auto& [field, text] : Texts) {
        if (HoldsHalfCharacter((item.*text)()))
            return field;
    }
    return std::nullopt;
}

QList<IssueField> DifferingFields(const CIssueDataItem& first, const CIssueDataItem& second)
{
    QList<IssueField> differing;
    // QString treats null and empty as equal, so a text that went from one to the other does not
    // count as changed.
    for (const auto& [field, text] : Texts) {
        if ((first.*text)() != (second.*text)())
            differing.append(field);
    }
    if (first.m_nStatus != second.m_nStatus)
        differing.append(IssueField::Status);
    if (first.m_nImportance != second.m_nImportance)
        differing.append(IssueField::Importance);
    if (UserId(first.GetReporter(), first.m_storedUserIds.reporter) !=
        UserId(second.GetReporter(), second.m_storedUserIds.reporter))
        differing.append(IssueField::Reporter);
    if (UserId(first.GetResolver(), first.m_storedUserIds.resolver) !=
        UserId(second.GetResolver(), second.m_storedUserIds.resolver))
        differing.append(IssueField::Resolver);
    if (UserId(first.GetConfirmer(), first.m_storedUserIds.confirmer) !=
        UserId(second.GetConfirmer(), second.m_storedUserIds.confirmer))
        differing.append(IssueField::Confirmer);
    // The texts were appended first, so title, distribution and status would come in that order;
    // sorting by the enum's values puts status before distribution.
    std::sort(differing.begin(), differing.end());
    return differing;
}

void CopyField(IssueField field, const CIssueDataItem& from, CIssueDataItem& to)
{
    switch (field) {
    case IssueField::Title: to.SetTitle(from.GetTitle()); break;
    case IssueField::Product: to.SetProduct(from.GetProduct()); break;
    case IssueField::Component: to.SetComponent(from.GetComponent()); break;
    case IssueField::Version: to.SetVersion(from.GetVersion()); break;
    case IssueField::Platform: to.SetPlatform(from.GetPlatform()); break;
    case IssueField::Status: to.m_nStatus = from.m_nStatus; break;
    case IssueField::Importance: to.m_nImportance = from.m_nImportance; break;
    case IssueField::Milestone: to.SetMilestone(from.GetMilestone()); break;
    // User and stored id go together: if from has no user object, UserId falls back to the id, and
    // an old id left in to would make the field still differ.
    case IssueField::Reporter:
        to.SetReporter(from.GetReporter());
        to.m_storedUserIds.reporter = from.m_storedUserIds.reporter;
        break;
    case IssueField::Resolver:
        to.SetResolver(from.GetResolver());
        to.m_storedUserIds.resolver = from.m_storedUserIds.resolver;
        break;
    case IssueField::Confirmer:
        to.SetConfirmer(from.GetConfirmer());
        to.m_storedUserIds.confirmer = from.m_storedUserIds.confirmer;
        break;
    case IssueField::Dependencies: to.SetDependencies(from.GetDependencies()); break;
    case IssueField::Distribution: to.SetDistribution(from.GetDistribution()); break;
    }
}

// With a status shown as 1, stored as 2 and left at 1 in mine, mine becomes 2. With a title shown
// as A, stored as B and edited to C, mine keeps C and the title is returned.
QList<IssueField> MergeOthersChanges(const CIssueDataItem& shown, const CIssueDataItem& stored, CIssueDataItem& mine)
{
    // Both lists are taken before CopyField alters mine, so they describe the user's own edits
    // alone.
    const QList<IssueField> mineChanged = DifferingFields(shown, mine);
    const QList<IssueField> stillDiffering = DifferingFields(mine, stored);
    QList<IssueField> asked;
    for (const IssueField field : DifferingFields(shown, stored)) {
        // A field that both sides changed to the same value meets neither condition: there is
        // nothing to copy and nothing to ask.
        if (!mineChanged.contains(field))
            CopyField(field, stored, mine);
        else if (stillDiffering.contains(field))
            asked.append(field);
    }
    return asked;
}
