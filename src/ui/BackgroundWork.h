#pragma once

#include <QObject>

#include <exception>
#include <functional>
#include <thread>

class CCancelToken;

// Work on a thread of its own, started when the object is made, so that the
// user-interface thread can do other things meanwhile and take the result
// later. What the work asks of that thread (a dialog, a message) is done when
// it next handles events: at the latest in Wait.
class CBackgroundWork {
public:
    // cancelToken, when given, is the one the work's statements answer to (StatementCancel.h).
    explicit CBackgroundWork(std::function<void()> work, CCancelToken* cancelToken = nullptr);
    // Waits for the end as Wait does, without throwing.
    ~CBackgroundWork();
    CBackgroundWork(const CBackgroundWork&) = delete;
    CBackgroundWork& operator=(const CBackgroundWork&) = delete;

    // Handles the user-interface thread's events (the windows go on painting)
    // until the work ended, then throws again what it threw. Once only; on the
    // thread that made the object.
    void Wait();

private:
    void WaitForEnd();

    QObject m_EndReceiver; // on the making thread: the worker's end is posted to it
    bool m_bEnded = false; // read and written on the making thread only
    std::exception_ptr m_Failure;
    std::thread m_Worker; // last, so that it starts when the rest is in place
};
