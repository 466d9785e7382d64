/*
 * Runs the work on its own thread while the making thread goes on handling events. The worker's
 * last step posts a call to m_EndReceiver, which sets m_bEnded on the making thread and wakes
 * WaitForEnd; m_Failure is read only after the join.
 */
#include "ui/BackgroundWork.h"

#include "db/StatementCancel.h"

#include <QCoreApplication>

CBackgroundWork::CBackgroundWork(std::function<void()> work, CCancelToken* cancelToken)
    : m_Worker([this, work = std::move(work), cancelToken] {
          {
              const CancelScope scope(cancelToken);
              try {
                  work();
              } catch (...) {
                  // An exception leaving the thread's function would terminate the program.
                  m_Failure = std::current_exception();
              }
          }
          QMetaObject::invokeMethod(
              &m_EndReceiver, [this] { m_bEnded = true; }, Qt::QueuedConnection);
      })
{}

CBackgroundWork::~CBackgroundWork()
{
    WaitForEnd();
}

void CBackgroundWork::Wait()
{
    WaitForEnd();
    if (m_Failure)
        std::rethrow_exception(std::exchange(m_Failure, nullptr));
}

void CBackgroundWork::WaitForEnd()
{
    if (!m_Worker.joinable())
        return;
    // Not an event loop of its own: one that the application's exit has ended would not wait.
    while (!m_bEnded)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    m_Worker.join();
}
