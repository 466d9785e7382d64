/*
 * Keeps Qt's stack of override cursors in step with the modal windows: the constructor pushes the
 * wait cursor, the application-wide filter an arrow for each modal window shown, and the
 * destructor pops what is left.
 */
#include "ui/WaitCursor.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QWidget>

WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    qApp->installEventFilter(this);
}

WaitCursor::~WaitCursor()
{
    qApp->removeEventFilter(this);
    // A window still listed here has left its arrow above the wait cursor.
    for (qsizetype index = 0; index < m_ModalWindows.size(); ++index)
        QApplication::restoreOverrideCursor();
    QApplication::restoreOverrideCursor();
}

bool WaitCursor::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isWindow())
        return false;
    if (event->type() == QEvent::Show && widget->isModal() && !m_ModalWindows.contains(widget)) {
        m_ModalWindows.append(widget);
        QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    } else if (event->type() == QEvent::Hide && m_ModalWindows.removeOne(widget)) {
        QApplication::restoreOverrideCursor();
    }
    return false;
}
