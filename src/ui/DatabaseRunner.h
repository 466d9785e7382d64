#pragma once

#include "platform/ThreadHandOff.h"

#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

class CCancelToken;

// Work started off the user-interface thread: ended finishes when it is done, and
// then its result (or what it threw) waits in a state of its own, handed from the
// work's thread to the waiting one as ThreadHandOff.h says.
template <typename T>
struct PendingWork {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    struct State {
        std::optional<Value> value;
        std::exception_ptr failure;
    };

    QFuture<void> ended;
    std::shared_ptr<State> state;
};

// The one way data operations leave the user-interface thread: the work runs
// on a thread of the pool (each data operation opens its own connection; the
// work must use copies, never objects that windows show). cancelToken, when
// given, is the one the work's statements answer to (StatementCancel.h).
template <typename Work>
PendingWork<std::invoke_result_t<Work&>> RunOffUiThread(Work work, CCancelToken* cancelToken = nullptr);

// Waits for the work on an event loop that its end quits, so that windows go on
// painting and timers firing (and what the work asks of this thread is done);
// returns its result or throws again what the work threw. On the
// user-interface thread; for input held meanwhile see InputHold.
template <typename T>
T Await(PendingWork<T> pending);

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
PendingWork<std::invoke_result_t<Work&>> RunOffUiThread(Work work, CCancelToken* cancelToken)
{
    using T = std::invoke_result_t<Work&>;
    PendingWork<T> pending{QFuture<void>(), std::make_shared<typename PendingWork<T>::State>()};
    auto end = std::make_shared<QPromise<void>>();
    pending.ended = end->future();
    end->start();
    std::function<void()> task = [end, state = pending.state, work = std::move(work), cancelToken]() mutable {
        TakeOver();
        {
            const WorkScope scope(cancelToken);
            try {
                if constexpr (std::is_void_v<T>) {
                    work();
                    state->value.emplace();
                } else {
                    state->value.emplace(work());
                }
            } catch (...) {
                state->failure = std::current_exception();
            }
        }
        HandOver();
        end->finish();
    };
    // What this thread wrote until now, the task included, is the work's to read.
    HandOver();
    QThreadPool::globalInstance()->start(std::move(task));
    return pending;
}

template <typename T>
T Await(PendingWork<T> pending)
{
    AwaitEnd(pending.ended);
    // At once, unless the loop ended early with the application.
    pending.ended.waitForFinished();
    TakeOver();
    if (pending.state->failure)
        std::rethrow_exception(pending.state->failure);
    if constexpr (!std::is_void_v<T>)
        return std::move(*pending.state->value);
}
