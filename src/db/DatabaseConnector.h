#pragma once

#include "db/ConnectionFailure.h"
#include "db/DatabaseError.h"
#include "db/OdbcHandle.h"
#include "db/ServerList.h"
#include "db/TlsSettings.h"

#include <QByteArray>
#include <QString>

// Called after a failed connection attempt with the driver's reason; 1 means "settings changed,
// try again".
using ConnectionFailedFunction = int (*)(const ConnectionFailure& failure);

// The failure function every new connector starts with. The client installs the
// connection settings dialog at start-up; without one, failed attempts are not retried.
void SetDefaultConnectionFailedFunction(ConnectionFailedFunction function);

// The settings that fill a connection string. hostName may list several servers
// (see ParseServerList).
struct ConnectionSettings {
    QString hostName;
    QString hostPort;
    QString database;
    QString fileName;
    QString userName;
    QString password;
    TlsSettings tls{};
};

// Whether the connection to at least one server of the setting is encrypted.
bool UsesTls(const ConnectionSettings& settings);

// One ODBC environment, connection and statement handle for one data operation:
// construct, Connect, run statements, Close (or let the destructor close).
class CDatabaseConnector {
public:
    CDatabaseConnector();
    ~CDatabaseConnector();
    CDatabaseConnector(const CDatabaseConnector&) = delete;
    CDatabaseConnector& operator=(const CDatabaseConnector&) = delete;

    // Whether an operation may go on with the session an earlier one left open.
    enum class Session {
        Kept,
        // A session of its own, as a store whose clean-up relies on the session's last inserted id.
        Own,
    };

    // Takes the connection an earlier operation left open for the same settings
    // (ConnectionCache), or connects to the first server of the stored list that
    // answers, starting with the one that answered last, and asks the failure
    // function once when none did. The settings are read on first use and again
    // only after they were written through the settings store. Close gives the
    // connection back for the next operation.
    bool Connect(Session session = Session::Kept);
    bool DriverConnect(const QString& connectionString);
    // Runs one statement that returns no rows; m_nRowCount then holds the affected rows.
    // A statement that lost a deadlock or a certification conflict had no effect under
    // autocommit and is run once more; so is one that could not be sent on a kept
    // connection the server had closed, on a new connection. One whose connection went
    // away once it was sent is not: whether it took effect is unknown.
    bool ExecuteSQL(const QString& statement);
    // The same for a statement with one binary parameter (its one ?), whose bytes
    // are sent a part at a time, so neither they nor a text of them are copied whole.
    bool ExecuteSQL(const QString& statement, const QByteArray& parameter);
    // When failure says the connection went away and it was the first statement on a
    // connection kept from an earlier operation (the server closed it while it was idle,
    // or went away meanwhile), connects anew, never to a kept connection; true when
    // connected. The caller then runs a read again at once; a write only when it knows
    // that the first one was not sent (ExecuteSQL does that itself).
    bool ReplaceDeadKeptConnection(const DatabaseError& failure);
    // The connection is closed at the end instead of kept (its session was changed).
    void DiscardWhenClosed() { m_bKeep = false; }
    // Ends the operation's use of the connection: gives it back to be kept unless it
    // failed, was changed or the operation was cancelled, else disconnects.
    void Close();

    bool IsConnected() const { return m_bConnected; }
    // Why the last failed connection attempt or statement failed (never the connection string or
    // the password); empty after a success.
    const DatabaseError& LastError() const { return m_LastError; }
    // Why the last Connect failed (Kind::None after a success); its error never holds the password.
    const ConnectionFailure& LastFailure() const { return m_LastFailure; }
    SQLHDBC GetConnectionHandle() const { return m_hDbc.Get(); }
    // The statement handle ExecuteSQL uses (null until its first use).
    SQLHSTMT GetStatementHandle() const { return m_hStmt.Get(); }

    static ConnectionSettings ReadSettings();
    // The stored "dbtype" (7 when absent).
    static quint32 StoredDatabaseType();
    // Stores host, port, database and user name, in that order, then the password,
    // then the TLS settings; the file name is left as it is. True when every value
    // was stored.
    static bool WriteSettings(const ConnectionSettings& settings);
    // The server the last successful connection reached.
    static ServerAddress CurrentServer();
    // The connection string of the given database type for the one server of
    // settings.hostName, with settings.tls as they stand; empty for an unknown type, for
    // a value that is not plain (FindSyntaxInSettings) and when there is no folder of
    // login methods (BuiltInLoginMethodsFolder).
    static QString BuildConnectionString(quint32 databaseType, const ConnectionSettings& settings,
                                         quint32 loginTimeout = 10);
    // The installed MySQL-compatible ODBC driver, preferring a Unicode MariaDB or MySQL driver.
    static QString MySqlDriverName();

    qint32 m_nRowCount = 0;
    quint32 m_nLoginTimeout = 10;
    ConnectionFailedFunction m_pfnConnectionFailed;
    quint32 m_nDatabaseType = 7;

private:
    bool TakeKeptConnection(const QByteArray& settingsFingerprint);
    bool ConnectToAnyServer(const ConnectionSettings& settings);
    void ReleaseConnection();
    void AllowBackslashEscapes();
    // After a failed attempt with verified TLS: true when the server's certificate is one for the
    // user to trust (no known authority signed it) or differs from the pinned one; the failure
    // then names its fingerprint, read without sending the password.
    bool AskAboutCertificate(const ServerAddress& server, const QString& pinned);
    bool IsEncrypted();
    bool SpeaksUtf8mb4();
    bool RunStatement(const QString& statement, const QByteArray* parameter);
    bool RunAgainWhereSafe(const QString& statement, const QByteArray* parameter);
    bool FinishExecution(SQLRETURN result);
    bool SendParameter(const QByteArray& parameter);

    // Declared so that they are released statement first, environment last.
    EnvironmentHandle m_hEnv;
    ConnectionHandle m_hDbc;
    StatementHandle m_hStmt;
    bool m_bConnected = false;
    // What Close needs to keep the connection (empty: not to be kept).
    QByteArray m_SettingsFingerprint;
    bool m_bKeep = true;
    // Taken from the kept connections, and no statement has succeeded on it yet.
    bool m_bUnchecked = false;
    DatabaseError m_LastError;
    ConnectionFailure m_LastFailure;
};
