#pragma once

#include "model/IssueSort.h"

#include <QTableView>

class CIssueListModel;
class CIssueSession;
class QActionGroup;
class QMenu;
class QSortFilterProxyModel;

// The issue list: one full-width row per issue, single selection kept visible
// without the focus, the last column filling the width. It shows an issue list
// model through a proxy that leaves the order to the server: a click on a column's
// header asks for the list in that column's order (SortChosen), a second click for
// the reverse, and ShowSort marks the order the list is in. A mouse click and a move of the highlight with the keyboard
// (arrows, Home, End, Page Up, Page Down) report a choice (Chosen); setting the selection from the program reports
// nothing. A click below the last row clears the selection, as a click on empty space should. A cell too narrow for its
// text has the whole text as its tooltip.
class CIssueListCtrl : public QTableView {
    Q_OBJECT

public:
    explicit CIssueListCtrl(QWidget* parent = nullptr);

    // A choice shows its issue in session, a header click sorts session's list, and the list
    // highlights and marks what session says.
    void FollowSession(CIssueSession& session);
    // Shows issues in the five columns with their headers, widths and alignments.
    void InsertColumns(CIssueListModel* issues);
    // The issue of the selected row, or 0 when no row is selected.
    quint32 GetSelectedIssueId() const;
    // Highlights the row that shows the issue (none for 0 or an issue not listed).
    void HighlightIssue(quint32 issueId);
    // Shows the row of the issue in bold with tip as its tooltip, as changed by someone
    // else; an empty tip shows it as any other.
    void MarkIssueChanged(quint32 issueId, const QString& tip);

    // Marks the header of the order the list is in (no header for the modified time).
    void ShowSort(IssueSort sort);
    // The six orders, the one shown checked; also the header's context menu.
    QMenu* SortMenu() const { return m_pSortMenu; }

    // The column widths as the user left them, and back.
    QByteArray SaveColumnWidths() const;
    void RestoreColumnWidths(const QByteArray& state);

signals:
    void Chosen();
    void SortChosen(IssueSort sort);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Home and End go to the first and last row, as in any list.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The first selected row of the view, or -1.
    int GetSelectedRow() const;
    // The order asked for by choosing column: the reverse of the one shown when it is the same
    // column, else its usual order (texts and codes up, the id and the time newest first).
    void ChooseSort(IssueSort::Column column);
    void BuildSortMenu();

    QSortFilterProxyModel* m_pProxy;
    CIssueListModel* m_pIssues = nullptr;
    bool m_bLeftPressed = false;
    IssueSort m_Sort;
    QMenu* m_pSortMenu;
    QActionGroup* m_pSortActions;
};
