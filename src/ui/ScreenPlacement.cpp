/*
 * Sizes and places windows within the available areas of the screens. FitOnScreens does the
 * arithmetic on plain rectangles, and KeepOnScreens feeds it the present screens and applies the
 * result.
 */
#include "ui/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Shared area in pixels, widened to 64 bits before the product can overflow an int.
qint64 Overlap(const QRect& one, const QRect& other)
{
    const QRect common = one.intersected(other);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

} // namespace

QRect FitOnScreens(const QRect& frame, const QList<QRect>& availableAreas)
{
    if (availableAreas.isEmpty())
        return frame;
    // Of equal overlaps max_element returns the first, hence the first area for a frame that
    // touches none.
    const QRect area = *std::max_element(
        availableAreas.cbegin(), availableAreas.cend(),
        [&frame](const QRect& one, const QRect& other) { return Overlap(frame, one) < Overlap(frame, other); });
    QRect fitted(frame.topLeft(), frame.size().boundedTo(area.size()));
    // right() is left + width - 1, hence the + 1: in an area from 0 to 1919 a frame 800 wide may
    // start at 1120 at most. The size was bounded first, so the limits cannot cross.
    fitted.moveLeft(std::clamp(fitted.left(), area.left(), area.right() - fitted.width() + 1));
    fitted.moveTop(std::clamp(fitted.top(), area.top(), area.bottom() - fitted.height() + 1));
    return fitted;
}

void KeepOnScreens(QWidget& window)
{
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    const QRect frame = window.frameGeometry();
    const QRect fitted = FitOnScreens(frame, areas);
    if (fitted == frame)
        return;
    // The frame's edges (title bar, borders) stay as they are.
    window.resize(window.size() - (frame.size() - fitted.size()));
    window.move(fitted.topLeft());
}

void PlaceAtStart(QWidget& window, const QByteArray& kept)
{
    const QScreen* display = window.screen();
    window.resize(display ? window.sizeHint().boundedTo(display->availableGeometry().size()) : window.sizeHint());
    if ((kept.isEmpty() || !window.restoreGeometry(kept)) && display)
        window.move(display->availableGeometry().center() - window.rect().center());
}

void BringToFront(QWidget& window)
{
    // Only the minimised bit is cleared, so a maximised window comes back maximised.
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}
