#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>

class QWidget;

// Where a window of frame goes so that all of it is on a screen: on the screen (of the
// available areas) it overlaps most, else the first; no larger than that screen's area and
// moved just as far as needed to lie inside it.
QRect FitOnScreens(const QRect& frame, const QList<QRect>& availableAreas);

// Moves and, where it is larger than the screen, shrinks window onto the screens there are now
// (a place kept from a run on another screen or scale factor may lie off them).
void KeepOnScreens(QWidget& window);

// The first place of window: its whole size hint where the screen has room for it (a smaller
// window is the user's to make), then where kept puts it (saveGeometry of an earlier run), else
// centred on its screen.
void PlaceAtStart(QWidget& window, const QByteArray& kept);

// Window over the others and active, restored when it was minimised.
void BringToFront(QWidget& window);
