#include "ui/DatabaseRunner.h"

#include "db/StatementCancel.h"

#include <QEventLoop>
#include <QFutureWatcher>

WorkScope::WorkScope(CCancelToken* cancelToken) : m_pScope(std::make_unique<CancelScope>(cancelToken)) {}

WorkScope::~WorkScope() = default;

void AwaitEnd(const QFuture<void>& future)
{
    if (future.isFinished())
        return;
    QEventLoop loop;
    QFutureWatcher<void> watcher;
    QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(future);
    // Returns at once once the application's exit was asked for (Quit in the connection
    // settings dialog): then nothing more is asked of this thread, and the work ends soon.
    if (!future.isFinished())
        loop.exec();
}
