#pragma once

#include "db/OdbcHandle.h"

#include <QString>
#include <QStringList>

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
    // The TLS handshake failed since no known authority signed the server's certificate.
    bool IsUnknownAuthority() const;
    // The TLS handshake failed since the server's certificate is not the pinned one.
    bool IsOtherCertificate() const;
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
    // Replaces a secret (a password) with *** where the message quotes it ('...', "...", `...`,
    // {...}) or gives it as the value of a Pwd= or Password= key, and nowhere else: the secret
    // may be any word, and stars among the driver's own words would show it. Nothing is
    // replaced when the secret equals one of shownValues (the user name, the host), which the
    // message names as themselves.
    void Conceal(const QString& secret, const QStringList& shownValues);
};
