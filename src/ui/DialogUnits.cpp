/*
 * Measures a widget's font once, at construction; X and Y then need only integer arithmetic.
 */
#include "ui/DialogUnits.h"

#include <QFontMetrics>
#include <QWidget>

namespace {
const QString Alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
}

DialogUnits::DialogUnits(const QWidget& widget)
{
    const QFontMetrics metrics = widget.fontMetrics();
    // 52 letters divided by 26 give twice the average width, and adding 1 before halving rounds
    // it: 364 pixels give 14, then 15 / 2 = 7.
    m_nBaseX = (metrics.horizontalAdvance(Alphabet) / 26 + 1) / 2;
    m_nBaseY = metrics.height();
}
