#pragma once

#include <QTableWidget>

class CIssueDataItem;

// The issue list: one full-width row per issue, single selection kept visible
// without the focus, fixed column headers. Only mouse clicks report a choice
// (Clicked); moving the selection with the keyboard reports nothing. A click
// below the last row clears the selection, as a click on empty space should.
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

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_bLeftPressed = false;
};
