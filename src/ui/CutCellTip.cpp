/*
 * Decides at the moment a tooltip is asked for whether a cell's text is cut, by comparing the
 * width it wants with the width it has.
 */
#include "ui/CutCellTip.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

bool CCutCellTip::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                            const QModelIndex& index)
{
    const bool cut = event->type() == QEvent::ToolTip && index.isValid() &&
                     index.data(Qt::ToolTipRole).toString().isEmpty() &&
                     sizeHint(option, index).width() > option.rect.width();
    if (!cut)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // Passing the cell's rectangle makes the tip vanish when the mouse leaves that cell.
    QToolTip::showText(event->globalPos(), index.data(Qt::DisplayRole).toString(), view->viewport(), option.rect);
    return true;
}
