#pragma once

#include <QStyledItemDelegate>

// Draws the cells of a list as usual; the tooltip of a cell too narrow for its text is the
// whole text. A tip the model gives a cell is shown instead.
class CCutCellTip : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};
