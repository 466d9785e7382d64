#include "ui/IssueListCtrl.h"

#include "model/IssueCodes.h"
#include "model/IssueDataItem.h"
#include "ui/DialogParts.h"
#include "ui/QuilletDlgTexts.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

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

constexpr int IssueIdRole = Qt::UserRole;

} // namespace

CIssueListCtrl::CIssueListCtrl(QWidget* parent) : QTableWidget(parent)
{
    setAccessibleName(QuilletDlgTexts::IssueListName);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(ListRowHeight(*this));
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    // Tab leaves the list for the form, as from any list, instead of moving from cell to cell.
    setTabKeyNavigation(false);

    // The selection stays as visible when another control has the focus.
    QPalette colours = palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    setPalette(colours);
}

void CIssueListCtrl::InsertColumns()
{
    setColumnCount(static_cast<int>(Columns().size()));
    for (int column = 0; column < columnCount(); ++column) {
        const ColumnLayout& columnLayout = Columns()[static_cast<size_t>(column)];
        auto* header = new QTableWidgetItem(columnLayout.header);
        header->setTextAlignment(columnLayout.alignment | Qt::AlignVCenter);
        setHorizontalHeaderItem(column, header);
        // Never narrower than its header text, whatever the font.
        setColumnWidth(column, std::max(columnLayout.width, horizontalHeader()->sectionSizeHint(column)));
    }
}

void CIssueListCtrl::SetIssueRow(int row, const CIssueDataItem& issue)
{
    const QString assignee = issue.GetResolver() ? issue.GetResolver()->GetFullName() : QString();
    const std::array<QString, 5> texts{QString::number(issue.m_nID), issue.GetTitle(), GetStatusText(issue.m_nStatus),
                                       GetImportanceText(issue.m_nImportance), assignee};
    for (int column = 0; column < columnCount(); ++column) {
        auto* cell = new QTableWidgetItem(texts[static_cast<size_t>(column)]);
        cell->setTextAlignment(Columns()[static_cast<size_t>(column)].alignment | Qt::AlignVCenter);
        cell->setData(IssueIdRole, issue.m_nID);
        setItem(row, column, cell);
    }
}

int CIssueListCtrl::GetSelectedRow() const
{
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            const QTableWidgetItem* cell = item(row, column);
            if (cell && cell->isSelected())
                return row;
        }
    }
    return -1;
}

quint32 CIssueListCtrl::GetRowIssueId(int row) const
{
    const QTableWidgetItem* cell = item(row, 0);
    return cell ? cell->data(IssueIdRole).toUInt() : 0;
}

void CIssueListCtrl::HighlightIssue(quint32 issueId)
{
    for (int row = 0; issueId != 0 && row < rowCount(); ++row) {
        if (GetRowIssueId(row) == issueId) {
            if (GetSelectedRow() != row)
                selectRow(row);
            scrollToItem(item(row, 0));
            return;
        }
    }
    clearSelection();
}

QByteArray CIssueListCtrl::SaveColumnWidths() const
{
    return horizontalHeader()->saveState();
}

void CIssueListCtrl::RestoreColumnWidths(const QByteArray& state)
{
    if (!state.isEmpty())
        horizontalHeader()->restoreState(state);
}

void CIssueListCtrl::keyPressEvent(QKeyEvent* event)
{
    const int before = GetSelectedRow();
    QTableWidget::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (GetSelectedRow() != before && GetSelectedRow() >= 0)
            emit Chosen();
        break;
    default: break;
    }
}

QModelIndex CIssueListCtrl::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (action == MoveHome || action == MoveEnd)
        modifiers |= Qt::ControlModifier;
    return QTableWidget::moveCursor(action, modifiers);
}

void CIssueListCtrl::mousePressEvent(QMouseEvent* event)
{
    // Only the left button chooses; other buttons leave the selection alone.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    m_bLeftPressed = true;
    if (!indexAt(event->position().toPoint()).isValid()) {
        clearSelection();
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void CIssueListCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    QTableWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && m_bLeftPressed) {
        m_bLeftPressed = false;
        emit Chosen();
    }
}

void CIssueListCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first click of the pair has been reported; the second press counts as a new click.
    mousePressEvent(event);
}
