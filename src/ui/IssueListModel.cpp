/*
 * Presents the issue collection to Qt's views as a flat table, reading each cell from the
 * collection when a view asks for it. Columns holds the header, alignment and starting width for
 * each column number, and CellText the matching text, so the two must agree on the numbering. The
 * model's own state is the set of change marks, kept by issue id and shown through the font and
 * tooltip roles. Changes reach the views through ChangeRows for the whole collection and
 * IssueChanged for one row.
 */
#include "ui/IssueListModel.h"

#include "model/IssueCodes.h"
#include "model/IssueDataList.h"
#include "ui/QuilletDlgTexts.h"

#include <QFont>

#include <array>

namespace {

struct ColumnLayout {
    QuilletDlgTexts::Text header;
    Qt::Alignment alignment;
    int width; // pixels
};

const std::array<ColumnLayout, 5>& Columns()
{
    static const std::array<ColumnLayout, 5> columns{{
        {QuilletDlgTexts::ColumnIssueId, Qt::AlignLeft, 60},
        {QuilletDlgTexts::ColumnTitle, Qt::AlignLeft, 460},
        {QuilletDlgTexts::ColumnStatus, Qt::AlignHCenter, 100},
        {QuilletDlgTexts::ColumnImportance, Qt::AlignHCenter, 100},
        {QuilletDlgTexts::ColumnAssignedTo, Qt::AlignLeft, 200},
    }};
    return columns;
}

QString CellText(const CIssueDataItem& issue, int column)
{
    switch (column) {
    case 0: return QString::number(issue.m_nID);
    case 1: return issue.GetTitle();
    case 2: return GetStatusText(issue.m_nStatus);
    case 3: return GetImportanceText(issue.m_nImportance);
    // Column 4, the assignee, is empty when the issue has no resolver.
    default: return issue.GetResolver() ? issue.GetResolver()->GetFullName() : QString();
    }
}

} // namespace

CIssueListModel::CIssueListModel(const CIssueDataList& issues, QObject* parent)
    : QAbstractTableModel(parent), m_Issues(issues)
{}

int CIssueListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children, so only the root reports rows.
    return parent.isValid() ? 0 : m_Issues.GetSize();
}

int CIssueListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(Columns().size());
}

QVariant CIssueListModel::data(const QModelIndex& index, int role) const
{
    // Rejects a row or column outside the present counts before GetAt is called with it.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();
    const CIssueDataItem& issue = *m_Issues.GetAt(index.row());
    switch (role) {
    case Qt::DisplayRole: return CellText(issue, index.column());
    case Qt::TextAlignmentRole:
        return (Columns()[static_cast<size_t>(index.column())].alignment | Qt::AlignVCenter).toInt();
    case IssueIdRole: return issue.m_nID;
    // An issue without a mark gives an empty text here.
    case Qt::ToolTipRole: return m_ChangedTips.value(issue.m_nID);
    case Qt::FontRole: {
        if (!m_ChangedTips.contains(issue.m_nID))
            return QVariant();
        QFont font;
        font.setBold(true);
        return font;
    }
    default: return QVariant();
    }
}

QVariant CIssueListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QVariant();
    const ColumnLayout& column = Columns()[static_cast<size_t>(section)];
    switch (role) {
    case Qt::DisplayRole: return QString(column.header);
    case Qt::TextAlignmentRole: return (column.alignment | Qt::AlignVCenter).toInt();
    default: return QVariant();
    }
}

int CIssueListModel::InitialWidth(int column)
{
    // The column is not checked, so it must lie between 0 and 4; InsertColumns keeps to this by
    // counting up to columnCount.
    return Columns()[static_cast<size_t>(column)].width;
}

int CIssueListModel::RowOf(quint32 issueId) const
{
    // Searches from the top, so the cost grows with the list. An id of 0 stands for no issue and
    // ends the loop before it starts.
    for (int row = 0; issueId != 0 && row < m_Issues.GetSize(); ++row) {
        if (m_Issues.GetAt(row)->m_nID == issueId)
            return row;
    }
    return -1;
}

void CIssueListModel::ChangeRows(const std::function<void()>& change)
{
    // The views reset along with the model and lose their selection, so a highlight has to be set
    // again afterwards. The change must take place between the two calls, or views could ask for
    // rows that are gone.
    beginResetModel();
    change();
    endResetModel();
}

void CIssueListModel::IssueChanged(quint32 issueId)
{
    // Covers the whole row without naming roles, so views read font and tooltip again along with
    // the text. An unlisted issue signals nothing.
    if (const int row = RowOf(issueId); row >= 0)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void CIssueListModel::MarkChanged(quint32 issueId, const QString& tip)
{
    // The mark is stored before the signal, because views read the row again in response. An issue
    // not in the list keeps its mark and shows it once a row for it appears.
    if (tip.isEmpty())
        m_ChangedTips.remove(issueId);
    else
        m_ChangedTips.insert(issueId, tip);
    IssueChanged(issueId);
}
