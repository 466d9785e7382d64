/*
 * Compares two issues field by field and reports what differs. Texts are compared through a table
 * of getters, numbers directly and users by id; a final sort puts the result into the order of the
 * enum.
 */
#include "model/IssueUpdate.h"

#include "model/IssueDataItem.h"

#include <algorithm>
#include <array>

namespace {

// Prefers the id of the attached user and falls back to the id kept from the row. An issue without
// a user object but with stored id 7 thus equals one whose user has id 7.
quint32 UserId(const CIssueUserItem* user, quint32 storedId)
{
    return user ? user->m_nID : storedId;
}

} // namespace

QList<IssueField> DifferingFields(const CIssueDataItem& first, const CIssueDataItem& second)
{
    using Text = QString (CIssueDataItem::*)() const;
    // Pairs each text field with its getter; a further text field needs an entry here and a larger
    // array size.
    static const std::array<std::pair<IssueField, Text>, 8> texts{{
        {IssueField::Title, &CIssueDataItem::GetTitle},
        {IssueField::Product, &CIssueDataItem::GetProduct},
        {IssueField::Component, &CIssueDataItem::GetComponent},
        {IssueField::Version, &CIssueDataItem::GetVersion},
        {IssueField::Platform, &CIssueDataItem::GetPlatform},
        {IssueField::Milestone, &CIssueDataItem::GetMilestone},
        {IssueField::Dependencies, &CIssueDataItem::GetDependencies},
        {IssueField::Distribution, &CIssueDataItem::GetDistribution},
    }};
    QList<IssueField> differing;
    for (const auto& [field, text] : texts) {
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
    // The texts were checked first, so a differing Milestone and Status were appended in that
    // order; sorting by enum value puts Status (5) before Milestone (7).
    std::sort(differing.begin(), differing.end());
    return differing;
}
