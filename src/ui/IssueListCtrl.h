#pragma once

#include <QTableWidget>

class CIssueDataItem;

// The issue list: one full-width row per issue, single selection kept visible
// without the focus, fixed column headers, the last column filling the width.
// A mouse click and a move of the highlight with the keyboard (arrows, Home,
// End, Page Up, Page Down) report a choice (Chosen); setting the selection from
// the program reports nothing. A click below the last row clears the selection,
// as a click on empty space should.
class CIssueListCtrl : public QTableWidget {
    Q_OBJECT

public:
    explicit CIssueListCtrl(QWidget* parent = nullptr);

    // The five columns with their headers, widths and alignments.
    void InsertColumns();
    // Fills an existing row with the issue; the id is kept with the row to check it later.
    void SetIssueRow(int row, const CIssueDataItem& issue);
    // The first selected row, or -1.
    int GetSelectedRow() const;
    // The issue id shown in a row, or 0 when there is no such row.
    quint32 GetRowIssueId(int row) const;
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
    bool m_bLeftPressed = false;
};
