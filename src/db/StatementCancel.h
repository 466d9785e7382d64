#pragma once

#include <sql.h>

#include <atomic>
#include <mutex>

// Lets the user stop a data operation that runs on a thread of its own. The
// operation's thread puts a token in place (CancelScope); each statement it
// runs is registered with that token while it executes (RunningStatement);
// Cancel, from any thread, marks the token and asks the driver to stop the
// statement that is running (SQLCancel). Statements that would start after
// that are not run. A statement is read or freed again only once its
// RunningStatement is gone, which waits for a Cancel under way: the driver's
// SQLCancel still uses the statement after the server stopped it.
class CCancelToken {
public:
    CCancelToken() = default;
    CCancelToken(const CCancelToken&) = delete;
    CCancelToken& operator=(const CCancelToken&) = delete;

    void Cancel();
    bool IsCancelled() const { return m_bCancelled; }

private:
    friend class RunningStatement;

    std::mutex m_Mutex; // guards m_hRunning against its release while SQLCancel uses it
    SQLHSTMT m_hRunning = SQL_NULL_HSTMT;
    std::atomic<bool> m_bCancelled{false};
};

// While it lives, the statements this thread runs are cancelled through token
// (null: they cannot be cancelled, as for the clean-up after a cancel).
class CancelScope {
public:
    explicit CancelScope(CCancelToken* token);
    ~CancelScope();
    CancelScope(const CancelScope&) = delete;
    CancelScope& operator=(const CancelScope&) = delete;

private:
    CCancelToken* m_pPrevious;
};

// True when the operation running on this thread has been cancelled.
bool IsOperationCancelled();

// Registers one executing statement with this thread's token for its lifetime.
class RunningStatement {
public:
    explicit RunningStatement(SQLHSTMT statement);
    ~RunningStatement();
    RunningStatement(const RunningStatement&) = delete;
    RunningStatement& operator=(const RunningStatement&) = delete;

    // False when the operation was cancelled before the statement started: do not run it.
    bool MayRun() const { return m_bMayRun; }

private:
    CCancelToken* m_pToken;
    bool m_bMayRun = true;
};
