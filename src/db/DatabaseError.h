#pragma once

#include "db/OdbcHandle.h"

#include <QString>

// Why a database call failed, as the driver reports it: the SQLSTATE, the native error code (the
// server's error number, or the client library's) and the message text. Empty when the call
// succeeded or the driver said nothing. Windows word it with Reason() and Details().
struct DatabaseError {
    QString sqlState;
    qint32 nativeCode = 0;
    QString message;

    bool IsEmpty() const { return sqlState.isEmpty() && nativeCode == 0 && message.isEmpty(); }
    // The statement lost a deadlock or a cluster's certification conflict and had no effect.
    bool IsDeadlock() const;
    // The connection went away; a statement sent before may or may not have taken effect.
    bool IsConnectionLost() const;
    // The connection was gone before the statement could be sent: it did not run.
    bool WasNotSent() const;
    // The first diagnostic record of the handle's last call.
    static DatabaseError FromHandle(SQLSMALLINT handleType, SQLHANDLE handle);
    // The message on one line, without the driver's "[vendor][driver]" prefixes: for example
    // "Unknown database 'Quillet'".
    QString Reason() const;
    // The reason with its SQLSTATE and code, for the details of a message.
    QString Details() const;
    // Removes a secret (a password) wherever the message repeats it.
    void Conceal(const QString& secret);
};
