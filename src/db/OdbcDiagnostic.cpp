#include "db/OdbcDiagnostic.h"

#include <sqlext.h>

namespace {
// MariaDB's error numbers: deadlock (also a lost certification conflict), server
// gone away, connection lost during a query, node not ready for use.
constexpr qint32 Deadlock = 1213;
constexpr qint32 ServerGone = 2006;
constexpr qint32 ConnectionLost = 2013;
constexpr qint32 NodeNotReady = 1047;
} // namespace

bool OdbcDiagnostic::IsDeadlock() const
{
    return nativeError == Deadlock || sqlState == u"40001";
}

bool OdbcDiagnostic::IsConnectionLost() const
{
    return nativeError == ServerGone || nativeError == ConnectionLost || nativeError == NodeNotReady ||
           sqlState == u"08S01";
}

OdbcDiagnostic ReadDiagnostic(SQLSMALLINT handleType, SQLHANDLE handle)
{
    OdbcDiagnostic diagnostic;
    if (!handle)
        return diagnostic;
    SQLWCHAR state[6] = {};
    SQLINTEGER native = 0;
    SQLWCHAR message[1024] = {};
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetDiagRecW(handleType, handle, 1, state, &native, message, 1024, &length)))
        return diagnostic;
    diagnostic.sqlState = QString::fromUtf16(reinterpret_cast<const char16_t*>(state));
    diagnostic.nativeError = native;
    diagnostic.text = QString::fromUtf16(reinterpret_cast<const char16_t*>(message));
    return diagnostic;
}
