/*
 * Carries a cancel request from one thread to the ODBC statement executing on another: a
 * thread-local token stands for the operation, and the token's mutex keeps registering, cancelling
 * and releasing a statement apart.
 */
#include "db/StatementCancel.h"

#include <sqlext.h>

namespace {

CCancelToken*& ThreadToken()
{
    thread_local CCancelToken* token = nullptr;
    return token;
}

} // namespace

void CCancelToken::Cancel()
{
    std::lock_guard lock(m_Mutex);
    m_bCancelled = true;
    if (m_hRunning != SQL_NULL_HSTMT)
        SQLCancel(m_hRunning);
}

CancelScope::CancelScope(CCancelToken* token) : m_pPrevious(ThreadToken())
{
    ThreadToken() = token;
}

CancelScope::~CancelScope()
{
    ThreadToken() = m_pPrevious;
}

bool IsOperationCancelled()
{
    return ThreadToken() && ThreadToken()->IsCancelled();
}

RunningStatement::RunningStatement(SQLHSTMT statement) : m_pToken(ThreadToken())
{
    if (!m_pToken)
        return;
    std::lock_guard lock(m_pToken->m_Mutex);
    // Read under the lock Cancel takes, so a cancel is either seen here or finds the handle set
    // below.
    m_bMayRun = !m_pToken->m_bCancelled;
    if (m_bMayRun)
        m_pToken->m_hRunning = statement;
}

RunningStatement::~RunningStatement()
{
    if (!m_pToken)
        return;
    std::lock_guard lock(m_pToken->m_Mutex);
    m_pToken->m_hRunning = SQL_NULL_HSTMT;
}
