#pragma once

#include <sql.h>

#include <QString>

// The first diagnostic record of an ODBC handle: what the server or the driver
// said about the last call, as a value the caller decides on.
struct OdbcDiagnostic {
    QString sqlState;
    qint32 nativeError = 0;
    QString text;

    bool IsEmpty() const { return sqlState.isEmpty() && nativeError == 0 && text.isEmpty(); }
    // The statement lost a certification conflict or a deadlock and had no effect.
    bool IsDeadlock() const;
    // The connection went away; a statement sent before may or may not have taken effect.
    bool IsConnectionLost() const;
};

OdbcDiagnostic ReadDiagnostic(SQLSMALLINT handleType, SQLHANDLE handle);
