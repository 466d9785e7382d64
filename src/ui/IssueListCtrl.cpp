/*
 * Shows the issues in a table and reports what the user does with it as two signals, Chosen and
 * SortChosen. FollowSession passes both to the session and connects the session's answers back to
 * HighlightIssue and ShowSort. The list does not sort its rows: a header click or menu entry only
 * asks for an order, and m_Sort changes when ShowSort is told the order in force. Chosen is
 * emitted only from the key and mouse handlers, so a selection set by HighlightIssue does not come
 * back as a choice. InsertColumns must supply the model before there are rows to select.
 */
#include "ui/IssueListCtrl.h"

#include "ui/QuilletDlgTexts.h"

#include "ui/CutCellTip.h"
#include "ui/DialogParts.h"
#include "ui/IssueListModel.h"
#include "ui/IssueSession.h"

#include <QActionGroup>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSortFilterProxyModel>

#include <array>

namespace {

// One entry of the sort menu. Its place in SortChoices also serves as its action's index and,
// below ModifiedChoice, as its column number.
struct SortChoice {
    IssueSort::Column column;
    QuilletDlgTexts::Text text;
};

// In the order of the list's columns; the modified time has none.
constexpr std::array<SortChoice, 6> SortChoices{{
    {IssueSort::Column::Id, QuilletDlgTexts::SortById},
    {IssueSort::Column::Title, QuilletDlgTexts::SortByTitle},
    {IssueSort::Column::Status, QuilletDlgTexts::SortByStatus},
    {IssueSort::Column::Importance, QuilletDlgTexts::SortByImportance},
    {IssueSort::Column::Assignee, QuilletDlgTexts::SortByAssignee},
    {IssueSort::Column::Modified, QuilletDlgTexts::SortByModified},
}};
// Index of the modified time in SortChoices and at once the number of sortable columns: sections 0
// to 4 have a header, 5 is only in the menu. It has to move along when a column is added.
constexpr int ModifiedChoice = 5;

} // namespace

CIssueListCtrl::CIssueListCtrl(QWidget* parent)
    : QTableView(parent), m_pProxy(new QSortFilterProxyModel(this)), m_pSortMenu(new QMenu(this)),
      m_pSortActions(new QActionGroup(this))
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
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setHighlightSections(false);
    // Header clicks and menu entries meet in ChooseSort, so both follow the same rule for
    // reversing.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (section >= 0 && section < ModifiedChoice)
            ChooseSort(SortChoices[static_cast<size_t>(section)].column);
    });
    horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(horizontalHeader(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { m_pSortMenu->popup(horizontalHeader()->mapToGlobal(position)); });
    // The menu must be filled before ShowSort runs, because ShowSort checks one of its actions by
    // index.
    BuildSortMenu();
    ShowSort(m_Sort);
    horizontalHeader()->setStretchLastSection(true);
    setItemDelegate(new CCutCellTip(this));
    // Tab leaves the list for the form, as from any list, instead of moving from cell to cell.
    setTabKeyNavigation(false);

    // The selection stays as visible when another control has the focus.
    QPalette colours = palette();
    // Copies the active colours over the inactive ones, which Qt uses while the window is not the
    // active one.
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    setPalette(colours);
}

void CIssueListCtrl::InsertColumns(CIssueListModel* issues)
{
    m_pIssues = issues;
    // The model goes in before the widths are set, since the header has no sections until then.
    // The proxy belongs to the list; the issue model is only referred to.
    m_pProxy->setSourceModel(issues);
    setModel(m_pProxy);
    for (int column = 0; column < issues->columnCount(); ++column) {
        // Never narrower than its header text, whatever the font.
        setColumnWidth(column,
                       std::max(CIssueListModel::InitialWidth(column), horizontalHeader()->sectionSizeHint(column)));
    }
}

int CIssueListCtrl::GetSelectedRow() const
{
    // There is no selection model until InsertColumns has set a model, and the result is then -1.
    const QModelIndexList rows = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
    int first = -1;
    for (const QModelIndex& row : rows)
        first = first < 0 ? row.row() : std::min(first, row.row());
    return first;
}

void CIssueListCtrl::FollowSession(CIssueSession& session)
{
    // The session is captured by reference, so it must live as long as this list can emit. The
    // issue id is read inside the command, when it runs, and is 0 after a click on empty space.
    connect(this, &CIssueListCtrl::Chosen, this, [this, &session] {
        session.RunCommand([this, &session] { session.OnClickIssueList(GetSelectedIssueId()); });
    });
    connect(this, &CIssueListCtrl::SortChosen, this,
            [&session](IssueSort sort) { session.RunCommand([&session, sort] { session.SortIssues(sort); }); });
    connect(&session, &CIssueSession::highlightChanged, this, &CIssueListCtrl::HighlightIssue);
    connect(&session, &CIssueSession::sortShown, this, &CIssueListCtrl::ShowSort);
}

quint32 CIssueListCtrl::GetSelectedIssueId() const
{
    const int row = GetSelectedRow();
    // The row counts in the proxy, so the id is read through the proxy as well and not from the
    // issue model directly.
    return row >= 0 ? m_pProxy->index(row, 0).data(CIssueListModel::IssueIdRole).toUInt() : 0;
}

void CIssueListCtrl::HighlightIssue(quint32 issueId)
{
    // Goes from id to source row to proxy row. An id of 0, an unlisted issue or a missing model
    // gives an invalid index, which clears the selection.
    const int sourceRow = m_pIssues ? m_pIssues->RowOf(issueId) : -1;
    const QModelIndex shown = sourceRow >= 0 ? m_pProxy->mapFromSource(m_pIssues->index(sourceRow, 0)) : QModelIndex();
    if (!shown.isValid()) {
        clearSelection();
        return;
    }
    // A row already selected is left alone, but it is still scrolled into view.
    if (GetSelectedRow() != shown.row())
        selectRow(shown.row());
    scrollTo(shown);
}

void CIssueListCtrl::MarkIssueChanged(quint32 issueId, const QString& tip)
{
    if (m_pIssues)
        m_pIssues->MarkChanged(issueId, tip);
}

void CIssueListCtrl::BuildSortMenu()
{
    m_pSortMenu->setObjectName(QStringLiteral("SortMenu"));
    m_pSortMenu->setTitle(QuilletDlgTexts::SortMenu);
    for (const SortChoice& choice : SortChoices) {
        QAction* action = m_pSortMenu->addAction(choice.text);
        action->setCheckable(true);
        m_pSortActions->addAction(action);
        // Connected to triggered, which only the user's choice emits; ShowSort's setChecked does
        // not, so marking an order asks for no new one.
        connect(action, &QAction::triggered, this, [this, column = choice.column] { ChooseSort(column); });
    }
}

void CIssueListCtrl::ChooseSort(IssueSort::Column column)
{
    // A new column starts ascending, except the id and the modified time, which start descending.
    // With Title ascending on show, choosing Title asks for descending and choosing Status asks
    // for ascending. Qt has by now moved the header arrow or the menu's check mark itself, which
    // is why the order on show is marked again before the signal goes out.
    IssueSort sort{column, column != IssueSort::Column::Id && column != IssueSort::Column::Modified};
    if (column == m_Sort.column)
        sort.ascending = !m_Sort.ascending;
    // The header shows the order the list is in until the server has sorted it.
    ShowSort(m_Sort);
    emit SortChosen(sort);
}

void CIssueListCtrl::ShowSort(IssueSort sort)
{
    m_Sort = sort;
    // Every sort column must have an entry in SortChoices, as the position found is used as an
    // action index without a further check.
    const auto chosen = std::find_if(SortChoices.begin(), SortChoices.end(),
                                     [&sort](const SortChoice& choice) { return choice.column == sort.column; });
    const int index = static_cast<int>(chosen - SortChoices.begin());
    // Checking one action unchecks the previous one, because the group is exclusive by default.
    m_pSortActions->actions().at(index)->setChecked(true);
    // Section -1 takes the arrow off the header. The modified time has index 5 and gets this,
    // since it has no column.
    horizontalHeader()->setSortIndicator(index < ModifiedChoice ? index : -1,
                                         sort.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

QByteArray CIssueListCtrl::SaveColumnWidths() const
{
    // Qt's header state holds the sort indicator and the section order as well as the widths.
    return horizontalHeader()->saveState();
}

void CIssueListCtrl::RestoreColumnWidths(const QByteArray& state)
{
    if (!state.isEmpty())
        horizontalHeader()->restoreState(state);
}

void CIssueListCtrl::keyPressEvent(QKeyEvent* event)
{
    // The row is noted before the base class moves the selection, so a key that changes nothing,
    // such as Up on the first row, reports no choice.
    const int before = GetSelectedRow();
    QTableView::keyPressEvent(event);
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
    // Without Ctrl, QTableView takes Home and End to the first and last cell of the current row,
    // which would leave the selected row as it is.
    if (action == MoveHome || action == MoveEnd)
        modifiers |= Qt::ControlModifier;
    return QTableView::moveCursor(action, modifiers);
}

void CIssueListCtrl::mousePressEvent(QMouseEvent* event)
{
    // Only the left button chooses; other buttons leave the selection alone.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    // Set before the test for empty space, so a click below the last row is reported on release
    // too, with no issue selected.
    m_bLeftPressed = true;
    if (!indexAt(event->position().toPoint()).isValid()) {
        clearSelection();
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void CIssueListCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    // The choice is reported on release, and only if the press was received here; a button pressed
    // elsewhere and let go over the list reports nothing.
    if (event->button() == Qt::LeftButton && m_bLeftPressed) {
        m_bLeftPressed = false;
        emit Chosen();
    }
}

// A double-click thus emits Chosen twice, once for each release.
void CIssueListCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first click of the pair has been reported; the second press counts as a new click.
    mousePressEvent(event);
}
