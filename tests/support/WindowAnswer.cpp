/*
 * Works from timers inside the event loop that the blocked call is running: one polls for the
 * window, the other marks the end of the waiting time. Two flags link them: m_bAnswered limits the
 * action to one run, and m_bGaveUp turns later polls into attempts to end whatever is still open.
 */
#include "WindowAnswer.h"

#include "WaitLimits.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

WindowAnswer::WindowAnswer(QString expected, Find find, Action action)
    : m_strExpected(std::move(expected)), m_Find(std::move(find)), m_Action(std::move(action))
{
    m_Poll.setInterval(10);
    connect(&m_Poll, &QTimer::timeout, this, &WindowAnswer::Poll);
    m_Poll.start();
    m_Deadline.setSingleShot(true);
    m_Deadline.setInterval(WaitLimits::Window);
    connect(&m_Deadline, &QTimer::timeout, this, &WindowAnswer::GiveUp);
    m_Deadline.start();
}

void WindowAnswer::Poll()
{
    if (m_bGaveUp) {
        EndWindows();
        return;
    }
    if (m_bAnswered)
        return;
    QWidget* window = m_Find();
    if (!window)
        return;
    // Set ahead of the action, so the answer already counts while the action runs.
    m_bAnswered = true;
    m_Action(*window);
}

void WindowAnswer::GiveUp()
{
    m_bGaveUp = true;
    EndWindows();
}

// Again at every poll until the call returns: it may open more windows on its way out.
void WindowAnswer::EndWindows()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        // QDialog's own done(), whatever the window makes of a Cancel.
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->QDialog::done(QDialog::Rejected);
        else
            window->close();
    }
}

QString WindowAnswer::Failure() const
{
    // Checked first, because giving up without a window sets m_bGaveUp too, and the missing window
    // is the more exact report.
    if (!m_bAnswered)
        return QStringLiteral("no %1 within %2").arg(m_strExpected, WaitLimits::Text(WaitLimits::Window));
    if (m_bGaveUp)
        return QStringLiteral("answered the %1, yet still waiting after %2")
            .arg(m_strExpected, WaitLimits::Text(WaitLimits::Window));
    return QString();
}
