#pragma once

#include "platform/ThreadHandOff.h"

#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

class CCancelToken;

// The one way data operations leave the user-interface thread: the work runs
// on a thread of the pool (each data operation opens its own connection; the
// work must use copies, never objects that windows show) and its result comes
// back as a future. cancelToken, when given, is the one the work's statements
// answer to (StatementCancel.h). What the work throws is thrown again by the
// future's result.
template <typename Work>
auto RunOffUiThread(Work work, CCancelToken* cancelToken = nullptr) -> QFuture<std::invoke_result_t<Work&>>;

// Waits for future on an event loop that its end quits, so that windows go on
// painting and timers firing (and what the work asks of this thread is done);
// returns its result or throws again what the work threw. On the
// user-interface thread; for input held meanwhile see InputHold.
template <typename T>
T Await(QFuture<T> future);

// Runs an event loop until future ended, or until the application's exit was asked for.
void AwaitEnd(const QFuture<void>& future);

// The thread's cancel token for the work's lifetime; for RunOffUiThread.
class WorkScope {
public:
    explicit WorkScope(CCancelToken* cancelToken);
    ~WorkScope();
    WorkScope(const WorkScope&) = delete;
    WorkScope& operator=(const WorkScope&) = delete;

private:
    std::unique_ptr<class CancelScope> m_pScope;
};

template <typename Work>
auto RunOffUiThread(Work work, CCancelToken* cancelToken) -> QFuture<std::invoke_result_t<Work&>>
{
    using T = std::invoke_result_t<Work&>;
    auto promise = std::make_shared<QPromise<T>>();
    QFuture<T> future = promise->future();
    promise->start();
    HandOver();
    QThreadPool::globalInstance()->start([promise, work = std::move(work), cancelToken]() mutable {
        TakeOver();
        {
            const WorkScope scope(cancelToken);
            try {
                if constexpr (std::is_void_v<T>)
                    work();
                else
                    promise->addResult(work());
            } catch (...) {
                promise->setException(std::current_exception());
            }
        }
        HandOver();
        promise->finish();
    });
    return future;
}

template <typename T>
T Await(QFuture<T> future)
{
    AwaitEnd(QFuture<void>(future));
    // At once, unless the loop ended early with the application.
    future.waitForFinished();
    TakeOver();
    if constexpr (!std::is_void_v<T>)
        return future.takeResult();
}
