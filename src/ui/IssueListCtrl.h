#pragma once

#include <QTableView>

class CIssueListModel;
class QSortFilterProxyModel;

// The issue list: one full-width row per issue, single selection kept visible
// without the focus, fixed column headers, the last column filling the width.
// It shows an issue list model through a sorting and filtering proxy. A mouse
// click and a move of the highlight with the keyboard (arrows, Home, End, Page
// Up, Page Down) report a choice (Chosen); setting the selection from the
// program reports nothing. A click below the last row clears the selection, as
// a click on empty space should.
class CIssueListCtrl : public QTableView {
    Q_OBJECT

public:
    explicit CIssueListCtrl(QWidget* parent = nullptr);

    // Shows issues in the five columns with their headers, widths and alignments.
    void InsertColumns(CIssueListModel* issues);
    // The issue of the selected row, or 0 when no row is selected.
    quint32 GetSelectedIssueId() const;
    // Highlights the row that shows the issue (none for 0 or an issue not listed).
    void HighlightIssue(quint32 issueId);
    // Shows the row of the issue in bold with tip as its tooltip, as changed by someone
    // else; an empty tip shows it as any other.
    void MarkIssueChanged(quint32 issueId, const QString& tip);

    // The column widths as the user left them, and back.
    QByteArray SaveColumnWidths() const;
    void RestoreColumnWidths(const QByteArray& state);

signals:
    void Chosen();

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

    QSortFilterProxyModel* m_pProxy;
    CIssueListModel* m_pIssues = nullptr;
    bool m_bLeftPressed = false;
};
