/*
 * Turns a list of fields into the dialog's rows by pairing each field's label with two texts, one
 * from the issue as shown and one from the issue as stored. Both sides go through the same
 * FieldText, so equal values read alike.
 */
#include "ui/CollisionRows.h"

#include "model/IssueCodes.h"
#include "model/IssueDataItem.h"
#include "model/IssueUpdate.h"
#include "model/IssueUserList.h"
#include "ui/CollisionTexts.h"
#include "ui/QuilletDlgTexts.h"

#include <array>

namespace Texts = QuilletDlgTexts;

namespace {

// How a field's value reads in the collision dialog.
QString FieldText(const CIssueDataItem& issue, IssueField field, const CIssueUserList& users)
{
    // The role's user object wins over the stored id, which counts only where there is no such
    // object. Id 0 reads as no user; an id the list lacks still gets a text, so with no role
    // object and stored id 7 the cell reads "(user 7)".
    const auto userText = [&users](const CIssueUserItem* role, quint32 storedId) {
        const quint32 id = role ? role->m_nID : storedId;
        if (id == 0)
            return QString(CollisionTexts::NoUser);
        const CIssueUserItem* user = users.FindUserByID(id);
        return user ? user->GetFullName() : CollisionTexts::UnknownUser.arg(id);
    };
    switch (field) {
    case IssueField::Title: return issue.GetTitle();
    case IssueField::Product: return issue.GetProduct();
    case IssueField::Component: return issue.GetComponent();
    case IssueField::Version: return issue.GetVersion();
    case IssueField::Platform: return issue.GetPlatform();
    case IssueField::Status: return GetStatusText(issue.m_nStatus);
    case IssueField::Importance: return GetImportanceText(issue.m_nImportance);
    case IssueField::Milestone: return issue.GetMilestone();
    case IssueField::Reporter: return userText(issue.GetReporter(), issue.m_storedUserIds.reporter);
    case IssueField::Resolver: return userText(issue.GetResolver(), issue.m_storedUserIds.resolver);
    case IssueField::Confirmer: return userText(issue.GetConfirmer(), issue.m_storedUserIds.confirmer);
    case IssueField::Dependencies: return issue.GetDependencies();
    case IssueField::Distribution: return issue.GetDistribution();
    }
    // Reached only by a value that matches none of the cases.
    return QString();
}

} // namespace

QString FieldName(IssueField field)
{
    // The enumerator's number is the index, so this order has to be that of IssueField. Another
    // field needs a label here, a larger array size and a case in FieldText; operator[] does not
    // check the range.
    static const std::array<const Texts::Text*, 13> labels{
        &Texts::Title,     &Texts::Product,    &Texts::Component, &Texts::Version,    &Texts::Platform,
        &Texts::Status,    &Texts::Importance, &Texts::Milestone, &Texts::ReportedBy, &Texts::AssignedTo,
        &Texts::QaContact, &Texts::DependsOn,  &Texts::CcList};
    // Without the mnemonic's marker.
    const QString label = QString(*labels[static_cast<size_t>(field)]).remove(u'&');
    // A label "&Status:" has become "Status:" by now and is returned as "Status".
    return label.endsWith(u':') ? label.chopped(1) : label;
}

QList<CCollisionDlg::Row> CollisionRows(const QList<IssueField>& fields, const CIssueDataItem& shown,
                                        const CIssueDataItem& stored, const CIssueUserList& users)
{
    QList<CCollisionDlg::Row> rows;
    for (const IssueField field : fields)
        rows.append({FieldName(field), FieldText(shown, field, users), FieldText(stored, field, users)});
    return rows;
}
