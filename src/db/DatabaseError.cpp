/*
 * Copies the first diagnostic record of an ODBC handle into a value that outlives the handle, then
 * classifies it by native code, SQLSTATE or message text. The record must be read before another
 * call on that handle replaces it. The connector uses the answers to choose between running a
 * statement again, replacing a kept connection and asking about a certificate. Conceal changes the
 * stored message itself, so it has to run before Reason or Details produce text for display.
 */
#include "db/DatabaseError.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr SQLSMALLINT MessageRoom = 1024;

// MariaDB's error numbers: deadlock (also a lost certification conflict), server
// gone away (the statement could not be sent), a failed write to the connection,
// connection lost during a query, node not ready for use.
constexpr qint32 Deadlock = 1213;
constexpr qint32 ServerGone = 2006;
constexpr qint32 WriteFailed = 5014;
constexpr qint32 ConnectionLost = 2013;
constexpr qint32 NodeNotReady = 1047;
// The client library's: the TLS handshake failed.
constexpr qint32 TlsFailed = 2026;

} // namespace

DatabaseError DatabaseError::FromHandle(SQLSMALLINT handleType, SQLHANDLE handle)
{
    DatabaseError error;
    if (handle == nullptr)
        return error;
    SQLWCHAR state[6] = {};
    SQLINTEGER native = 0;
    SQLWCHAR message[MessageRoom] = {};
    SQLSMALLINT length = 0;
    const SQLRETURN result = SQLGetDiagRecW(handleType, handle, 1, state, &native, message, MessageRoom, &length);
    if (!SQL_SUCCEEDED(result))
        return error;
    error.sqlState = QString::fromUtf16(reinterpret_cast<const char16_t*>(state));
    error.nativeCode = static_cast<qint32>(native);
    // The driver reports the full length even when it cut the text: for 1500 characters only the
    // 1023 that fit before the terminator are read.
    error.message =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(message), std::min<qsizetype>(length, MessageRoom - 1));
    return error;
}

bool DatabaseError::IsDeadlock() const
{
    return nativeCode == Deadlock || sqlState == u"40001";
}

bool DatabaseError::IsUnknownAuthority() const
{
    // Every failed handshake shares one code, so only the message text tells the causes apart.
    return nativeCode == TlsFailed && (message.contains(u"self-signed certificate") ||
                                       message.contains(u"unable to get local issuer certificate") ||
                                       message.contains(u"unable to get issuer certificate"));
}

bool DatabaseError::IsOtherCertificate() const
{
    return nativeCode == TlsFailed && message.contains(u"Fingerprint verification of server certificate failed");
}

bool DatabaseError::IsConnectionLost() const
{
    return nativeCode == ServerGone || nativeCode == WriteFailed || nativeCode == ConnectionLost ||
           nativeCode == NodeNotReady || sqlState == u"08S01";
}

bool DatabaseError::WasNotSent() const
{
    // ConnectionLost is left out because the server may already have run the statement, and a
    // repeated write could apply twice.
    return nativeCode == ServerGone || nativeCode == WriteFailed;
}

QString DatabaseError::Reason() const
{
    // Strips the leading bracketed component names: "[a][b] Access denied" becomes "Access
    // denied".
    static const QRegularExpression prefixes(QStringLiteral("^(\\[[^\\]]*\\])+\\s*"));
    QString reason = message.simplified();
    reason.remove(prefixes);
    return reason;
}

QString DatabaseError::Details() const
{
    return QStringLiteral("%1\nSQLSTATE %2, error %3").arg(Reason(), sqlState).arg(nativeCode);
}

void DatabaseError::Conceal(const QString& secret, const QStringList& shownValues)
{
    // Masking a secret equal to a shown value, such as a user name, would blot out that value too.
    if (secret.isEmpty() || shownValues.contains(secret) || !message.contains(secret))
        return;
    const QString escaped = QRegularExpression::escape(secret);
    const QRegularExpression quoted(QStringLiteral("(['\"`])%1\\1").arg(escaped));
    message.replace(quoted, QStringLiteral("\\1***\\1"));
    const QRegularExpression braced(QStringLiteral("\\{%1\\}").arg(escaped));
    message.replace(braced, QStringLiteral("{***}"));
    // The lookahead demands the whole value: with secret abc, "PWD=abc;" becomes "PWD=***;" but
    // "PWD=abcd" stays.
    const QRegularExpression keyed(QStringLiteral("\\b((?:pwd|password)\\s*=\\s*)%1(?=;|$|\\s)").arg(escaped),
                                   QRegularExpression::CaseInsensitiveOption);
    message.replace(keyed, QStringLiteral("\\1***"));
}
