#include "ui/InputHold.h"

#include <QApplication>
#include <QEvent>
#include <QShortcut>

InputHold::InputHold()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        m_HeldWindows.append(window);
    qApp->installEventFilter(this);
}

InputHold::~InputHold()
{
    qApp->removeEventFilter(this);
}

bool InputHold::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::Close: break;
    default: return false;
    }
    const QWidget* widget = qobject_cast<QWidget*>(watched);
    // A shortcut is delivered to its QShortcut, a child of the window it serves.
    if (const auto* shortcut = qobject_cast<QShortcut*>(watched))
        widget = qobject_cast<const QWidget*>(shortcut->parent());
    if (!widget || !m_HeldWindows.contains(widget->window()))
        return false;
    // Taken as overridden, a key starts no shortcut; the key itself is then dropped.
    if (event->type() == QEvent::ShortcutOverride)
        event->accept();
    return true;
}
