#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QWidget;

// Answers a window that the call under test opens and then waits in (a modal
// dialog, the main window's run): once an event loop runs, the finder looks for
// the window every 10 ms and the first one found goes to the action, once. Should
// the call still wait when the time is up, because the window never came or the
// answer did not end it, every visible top-level window is ended, again and again,
// so that the call returns, and Failure() says what happened. Keep it to the scope
// of that call.
class WindowAnswer : public QObject {
public:
    using Find = std::function<QWidget*()>;
    using Action = std::function<void(QWidget& window)>;

    // expected names the window in the failure message ("the connection settings dialog").
    WindowAnswer(QString expected, Find find, Action action);

    // Empty when the window came and was answered in time; otherwise what went wrong.
    QString Failure() const;

private:
    void Poll();
    void GiveUp();
    void EndWindows();

    QString m_strExpected;
    Find m_Find;
    Action m_Action;
    QTimer m_Poll;
    QTimer m_Deadline;
    bool m_bAnswered = false;
    bool m_bGaveUp = false;
};
