/*
 * Shows the stored changes of one issue as rows, reading them only once the view is visible.
 * ShowIssue and IssueChanged mark the rows as outdated and load at once if visible; otherwise
 * showEvent loads later. Load passes field names and values through HistoryFieldLabel and
 * ValueText to make them readable. The user list is kept as a pointer and used at each load, so it
 * must live that long.
 */
#include "ui/IssueHistoryView.h"

#include "model/IssueCodes.h"
#include "model/IssueUserList.h"
#include "platform/DateTimeFormat.h"
#include "ui/IssueHistoryTexts.h"
#include "ui/QuilletDlgTexts.h"

#include <QHeaderView>

#include <map>

namespace Texts = IssueHistoryTexts;

QString HistoryFieldLabel(const QString& field)
{
    namespace Form = QuilletDlgTexts;
    // Built on each call: the labels are in the user's language.
    const std::map<QString, QString> labels{
        {QStringLiteral("title"), Form::Title},
        {QStringLiteral("product"), Form::Product},
        {QStringLiteral("component"), Form::Component},
        {QStringLiteral("version"), Form::Version},
        {QStringLiteral("platform"), Form::Platform},
        {QStringLiteral("status"), Form::Status},
        {QStringLiteral("importance"), Form::Importance},
        {QStringLiteral("milestone"), Form::Milestone},
        {QStringLiteral("reporter_id"), Form::ReportedBy},
        {QStringLiteral("resolver_id"), Form::AssignedTo},
        {QStringLiteral("confirmer_id"), Form::QaContact},
        {QStringLiteral("dependencies"), Form::DependsOn},
        {QStringLiteral("distribution"), Form::CcList},
        {QStringLiteral("modified"), Texts::Modified},
        {QStringLiteral("created"), Texts::Created},
        {QStringLiteral("deleted"), Texts::Deleted},
        {QStringLiteral("note"), Texts::Note},
        {QStringLiteral("attachment"), Texts::Attachment},
    };
    const auto found = labels.find(field);
    // A field without a label is shown under its stored name.
    if (found == labels.end())
        return field;
    // Without the mnemonic's marker.
    const QString label = QString(found->second).remove(u'&');
    // A label "&Title:" ends up as "Title".
    return label.endsWith(u':') ? label.chopped(1) : label;
}

CIssueHistoryView::CIssueHistoryView(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("History"));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setHeaderLabels({Texts::ColumnWhen, Texts::ColumnWho, Texts::ColumnWhat, Texts::ColumnFrom, Texts::ColumnTo});
    header()->setStretchLastSection(true);
}

void CIssueHistoryView::ShowIssue(quint32 issueId, const CIssueUserList* users)
{
    m_nIssueID = issueId;
    m_pUsers = users;
    m_bLoaded = false;
    // Cleared even while hidden, so that the previous issue's rows don't linger.
    clear();
    if (isVisible())
        Load();
}

void CIssueHistoryView::IssueChanged(quint32 issueId)
{
    if (issueId != m_nIssueID)
        return;
    m_bLoaded = false;
    if (isVisible())
        Load();
}

void CIssueHistoryView::showEvent(QShowEvent* event)
{
    QTreeWidget::showEvent(event);
    // Show events also come when a window is restored; rows already loaded are not read again
    // then.
    if (!m_bLoaded)
        Load();
}

void CIssueHistoryView::Load()
{
    clear();
    // Set before the read, so a failed read is not repeated at each show; ShowIssue or
    // IssueChanged allows the next try.
    m_bLoaded = true;
    // A database without the history, or no answer: nothing to show.
    if (m_nIssueID == 0 || !m_History.LoadIssueHistory(m_nIssueID))
        return;
    QList<QTreeWidgetItem*> rows;
    for (int index = 0; index < m_History.GetSize(); ++index) {
        const CIssueHistoryItem& change = m_History.GetAt(index);
        rows.append(new QTreeWidgetItem({FormatDateTime(Texts::DateFormat, change.m_timeChanged), change.m_strAccount,
                                         HistoryFieldLabel(change.m_strField),
                                         ValueText(change.m_strField, change.m_strOldValue),
                                         ValueText(change.m_strField, change.m_strNewValue)}));
    }
    addTopLevelItems(rows);
    // The last column is left out because it stretches: of five columns, 0 to 3 are fitted to
    // their contents.
    for (int column = 0; column + 1 < columnCount(); ++column)
        resizeColumnToContents(column);
}

QString CIssueHistoryView::ValueText(const QString& field, const QString& value) const
{
    // An empty value must stay empty: toUInt would make it 0 and show the text of code 0.
    if (value.isEmpty())
        return value;
    if (field == u"status")
        return GetStatusText(value.toUInt());
    if (field == u"importance")
        return GetImportanceText(value.toUInt());
    if (field == u"note")
        return Texts::NoteAdded.arg(value);
    // Covers the reporter, resolver and confirmer ids. Without a user list, or with an id it
    // lacks, 7 is shown as "user #7".
    if (field.endsWith(QStringLiteral("_id"))) {
        const CIssueUserItem* user = m_pUsers ? m_pUsers->FindUserByID(value.toUInt()) : nullptr;
        return user ? user->GetFullName() : Texts::UnknownUser.arg(value);
    }
    return value;
}
