#include "db/DatabaseConnector.h"

#include "db/CertificateProbe.h"
#include "db/ConnectionCache.h"
#include "db/ConnectionStatements.h"
#include "db/LoginMethods.h"
#include "db/Password.h"
#include "db/PasswordMigration.h"
#include "db/ProfileStore.h"
#include "db/SqlFormat.h"
#include "db/StatementCancel.h"

#include <QCryptographicHash>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <mutex>

namespace {

// The connection settings in the settings store (the password is stored apart):
// the key, the value when there is none, and whether WriteSettings stores it.
// Read and written in this order.
struct StoredSetting {
    const char16_t* key;
    // Null stands for an empty default.
    const char16_t* fallback;
    QString ConnectionSettings::*member;
    // False for a setting that is read but that WriteSettings leaves untouched in the store.
    bool written;
};
// ReadSettings and WriteSettings loop over this table, so a further text setting needs just a row
// here and its member.
constexpr StoredSetting StoredSettings[] = {
    {u"hostname", u"localhost", &ConnectionSettings::hostName, true},
    {u"hostport", u"3306", &ConnectionSettings::hostPort, true},
    {u"database", u"Quillet", &ConnectionSettings::database, true},
    {u"filename", nullptr, &ConnectionSettings::fileName, false},
    {u"username", u"root", &ConnectionSettings::userName, true},
};

// The TLS settings, keys of their own that exist only once TLS settings were stored:
// the switches (with their value when absent), then the files and the server setting for
// which TLS was turned off (empty when absent: TLS for every other machine).
struct StoredTlsFlag {
    const char16_t* key;
    // Verification defaults to 1, so a store that has nothing but usetls switched on gives a
    // verified connection.
    int fallback;
    bool TlsSettings::*member;
};
constexpr StoredTlsFlag StoredTlsFlags[] = {
    {u"usetls", 0, &TlsSettings::use},
    {u"tlsverify", 1, &TlsSettings::verify},
};
struct StoredTlsText {
    const char16_t* key;
    QString TlsSettings::*member;
};
constexpr StoredTlsText StoredTlsTexts[] = {
    {u"tlsca", &TlsSettings::caFile},
    {u"tlscert", &TlsSettings::certFile},
    {u"tlskey", &TlsSettings::keyFile},
    {u"cleartextserver", &TlsSettings::clearTextServer},
    {u"tlspeerfp", &TlsSettings::pinnedFingerprint},
    {u"tlspeerserver", &TlsSettings::pinnedServer},
};

// The server that answered last: tried first by the next connection, so that a
// client stays with one server for as long as it answers.
ServerAddress& PreferredServer()
{
    static ServerAddress server;
    return server;
}

QList<ServerAddress> PreferredFirst(QList<ServerAddress> servers)
{
    // The index is -1 when no server has answered yet or the list no longer holds it, and 0 when
    // it is already in front; both leave the order alone. With C preferred, A, B, C becomes C, A,
    // B.
    const qsizetype preferred = servers.indexOf(PreferredServer());
    if (preferred > 0)
        servers.move(preferred, 0);
    return servers;
}

// A password with ';', '{' or '}' would otherwise end the attribute early or be
// read as further attributes, so it is braced with '}' doubled. The other values
// never hold them (FindSyntaxInSettings).
QString PasswordValue(const QString& value)
{
    if (!value.contains(u';') && !value.contains(u'{') && !value.contains(u'}'))
        return value;
    QString braced = value;
    braced.replace(u'}', QStringLiteral("}}"));
    return u'{' + braced + u'}';
}

QStringList InstalledDrivers()
{
    QStringList drivers;
    EnvironmentHandle environment;
    // An empty list makes ChooseMySqlDriver fall back to its default name.
    if (!environment.Allocate(SQL_NULL_HANDLE))
        return drivers;
    // ODBC wants the version declared before the environment is used for anything else; without it
    // the driver listing fails.
    SQLSetEnvAttr(environment.Get(), SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLWCHAR description[256];
    SQLWCHAR attributes[1024];
    SQLSMALLINT descriptionLength = 0;
    SQLSMALLINT attributesLength = 0;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    // The wide-character function takes its buffer sizes in characters, not bytes. The first call
    // starts the list, the later ones go on from there, and the loop ends when no driver is left
    // or a call fails.
    while (SQL_SUCCEEDED(SQLDriversW(environment.Get(), direction, description,
                                     static_cast<SQLSMALLINT>(std::size(description)), &descriptionLength, attributes,
                                     static_cast<SQLSMALLINT>(std::size(attributes)), &attributesLength))) {
        drivers.append(QString::fromUtf16(reinterpret_cast<const char16_t*>(description)));
        direction = SQL_FETCH_NEXT;
    }
    return drivers;
}

QString ChooseMySqlDriver(const QStringList& drivers)
{
    const auto rank = [](const QString& name) {
        const bool mariaDb = name.contains(u"MariaDB", Qt::CaseInsensitive);
        const bool mySql = name.contains(u"MySQL", Qt::CaseInsensitive);
        const bool unicode = name.contains(u"Unicode", Qt::CaseInsensitive);
        if (!mariaDb && !mySql)
            return 0;
        // Unicode outweighs the brand: MariaDB Unicode ranks 6, MySQL Unicode 5, MariaDB without
        // Unicode 2 and MySQL without it 1. Zero means that the driver does not fit at all.
        return (unicode ? 4 : 0) + (mariaDb ? 2 : 1);
    };
    // Used when no installed driver fits; the connection attempt then reports the missing driver.
    QString best = QStringLiteral("MariaDB Unicode");
    int bestRank = 0;
    for (const QString& driver : drivers) {
        // Strictly greater, so the first of several equally ranked drivers wins.
        if (rank(driver) > bestRank) {
            best = driver;
            bestRank = rank(driver);
        }
    }
    return best;
}

// The database type and the settings of the store, read once and again only after
// the settings were written (the settings dialog, the set-up): reading them costs
// a parse of the settings file per entry and the password's decryption.
struct StoredConnection {
    quint64 generation = 0;
    bool read = false;
    quint32 databaseType = 7;
    ConnectionSettings settings;
    // Tells kept connections of these settings from others without keeping the password.
    QByteArray fingerprint;
};

// A copy, since a connection may also be opened off the user-interface thread.
StoredConnection CurrentConnection()
{
    static std::mutex guard;
    static StoredConnection stored;
    const std::lock_guard<std::mutex> lock(guard);
    const quint64 generation = ProfileGeneration();
    if (!stored.read || stored.generation != generation) {
        stored.databaseType = CDatabaseConnector::StoredDatabaseType();
        stored.settings = CDatabaseConnector::ReadSettings();
        stored.fingerprint = QCryptographicHash::hash(
            CDatabaseConnector::BuildConnectionString(stored.databaseType, stored.settings).toUtf8(),
            QCryptographicHash::Sha256);
        stored.generation = generation;
        stored.read = true;
    }
    return stored;
}

} // namespace

CDatabaseConnector::CDatabaseConnector() : m_pfnConnectionFailed(CurrentConnectionPrompt()) {}

CDatabaseConnector::~CDatabaseConnector()
{
    Close();
}

quint32 CDatabaseConnector::StoredDatabaseType()
{
    return static_cast<quint32>(GetProfileInt(Profile::Section, QStringLiteral("dbtype"), 7));
}

ConnectionSettings CDatabaseConnector::ReadSettings()
{
    ConnectionSettings settings;
    for (const StoredSetting& stored : StoredSettings)
        settings.*stored.member = GetProfileString(Profile::Section, QString::fromUtf16(stored.key),
                                                   stored.fallback ? QString::fromUtf16(stored.fallback) : QString());
    // A password that cannot be loaded counts as empty, and whatever the failed call may have left
    // in the text is dropped.
    if (!LoadPassword(settings.password))
        settings.password.clear();
    for (const StoredTlsFlag& stored : StoredTlsFlags)
        settings.tls.*stored.member =
            GetProfileInt(Profile::Section, QString::fromUtf16(stored.key), stored.fallback) != 0;
    for (const StoredTlsText& stored : StoredTlsTexts)
        settings.tls.*stored.member = GetProfileString(Profile::Section, QString::fromUtf16(stored.key), QString());
    return settings;
}

// Stores every entry even when one fails, and returns false if at least one did. The database type
// is not among them; it is read from the store separately, in CurrentConnection.
bool CDatabaseConnector::WriteSettings(const ConnectionSettings& settings)
{
    bool written = true;
    for (const StoredSetting& stored : StoredSettings) {
        // The write stands to the left of &&, so an earlier failure cannot short-circuit it away.
        // The lines below keep the same order.
        if (stored.written)
            written = WriteProfileString(Profile::Section, QString::fromUtf16(stored.key), settings.*stored.member) &&
                      written;
    }
    written = SavePassword(settings.password) && written;
    for (const StoredTlsFlag& stored : StoredTlsFlags)
        written = WriteProfileString(Profile::Section, QString::fromUtf16(stored.key),
                                     QString::number(settings.tls.*stored.member ? 1 : 0)) &&
                  written;
    for (const StoredTlsText& stored : StoredTlsTexts)
        written = WriteProfileString(Profile::Section, QString::fromUtf16(stored.key), settings.tls.*stored.member) &&
                  written;
    return written;
}

bool UsesTls(const ConnectionSettings& settings)
{
    const QList<ServerAddress> servers = ParseServerList(settings.hostName, settings.hostPort);
    return std::any_of(servers.cbegin(), servers.cend(), [&](const ServerAddress& server) {
        return settings.tls.IsOnFor(server.host, settings.hostName);
    });
}

// Keeps its value after the connection is closed. It is a default-constructed address until a type
// 7 connection has succeeded.
ServerAddress CDatabaseConnector::CurrentServer()
{
    return PreferredServer();
}

QString CDatabaseConnector::MySqlDriverName()
{
    // The drivers are listed once per process, so one installed later is noticed after a restart.
    static const QString name = ChooseMySqlDriver(InstalledDrivers());
    return name;
}

QString CDatabaseConnector::BuildConnectionString(quint32 databaseType, const ConnectionSettings& settings,
                                                  quint32 loginTimeout)
{
    if (FindSyntaxInSettings(settings, databaseType))
        return QString();
    const QString& host = settings.hostName;
    const QString& port = settings.hostPort;
    const QString& database = settings.database;
    const QString& file = settings.fileName;
    const QString& user = settings.userName;
    const QString password = PasswordValue(settings.password);
    switch (databaseType) {
    case 0: return FormatSQL(ConnectionStringForm::DBase, database);
    case 1: return FormatSQL(ConnectionStringForm::Excel, file);
    case 2: return FormatSQL(ConnectionStringForm::Text, file);
    case 3: return FormatSQL(ConnectionStringForm::FoxPro, user, file);
    case 4: return FormatSQL(ConnectionStringForm::Access, file, user, password);
    case 5: return FormatSQL(ConnectionStringForm::SqlServer, host, database, user, password);
    case 6: return FormatSQL(ConnectionStringForm::Oracle, database, user, password);
    case 7: {
        const QString loginMethods = BuiltInLoginMethodsFolder();
        if (loginMethods.isEmpty())
            return QString();
        QString text = FormatSQL(ConnectionStringForm::MySql, MySqlDriverName(), host, port, database, user, password,
                                 loginTimeout, loginMethods) +
                       FormatSQL(ConnectionStringForm::MySqlSession, Sql::SessionSetUp.Text());
        const TlsSettings& tls = settings.tls;
        if (!tls.use)
            return text;
        if (!tls.verify)
            text += FormatSQL(ConnectionStringForm::MySqlTlsUnverified);
        else if (IsCertificateFingerprint(tls.pinnedFingerprint))
            text += FormatSQL(ConnectionStringForm::MySqlTlsPinned, tls.pinnedFingerprint);
        else if (tls.caFile.isEmpty())
            text += FormatSQL(ConnectionStringForm::MySqlTlsVerifiedBySystem);
        else
            text += FormatSQL(ConnectionStringForm::MySqlTlsVerified, tls.caFile);
        if (!tls.certFile.isEmpty())
            text += FormatSQL(ConnectionStringForm::MySqlClientCertificate, tls.certFile);
        if (!tls.keyFile.isEmpty())
            text += FormatSQL(ConnectionStringForm::MySqlClientKey, tls.keyFile);
        return text;
    }
    default: return QString();
    }
}

bool CDatabaseConnector::Connect(Session session)
{
    // A second Connect replaces the connection: the new one is not the one just left.
    DiscardWhenClosed();
    Close();
    for (;;) {
        const StoredConnection stored = CurrentConnection();
        m_nDatabaseType = stored.databaseType;
        if (session == Session::Kept && TakeKeptConnection(stored.fingerprint))
            return true;
        if (ConnectToAnyServer(stored.settings)) {
            m_SettingsFingerprint = stored.fingerprint;
            TakeKeyringOffer();
            return true;
        }
        const ConnectionSettings& settings = stored.settings;
        m_LastFailure.error.Conceal(settings.password,
                                    {settings.userName, settings.hostName, settings.hostPort, settings.database});
        m_LastError = m_LastFailure.error;
        if (!m_pfnConnectionFailed || m_pfnConnectionFailed(m_LastFailure) != 1)
            return false;
    }
}

bool CDatabaseConnector::TakeKeptConnection(const QByteArray& settingsFingerprint)
{
    std::optional<KeptConnection> kept = ConnectionCache::Take(settingsFingerprint);
    if (!kept)
        return false;
    m_hEnv = std::move(kept->environment);
    m_hDbc = std::move(kept->connection);
    m_SettingsFingerprint = settingsFingerprint;
    m_bConnected = true;
    m_bUnchecked = true;
    m_nRowCount = 0;
    m_LastError = DatabaseError();
    m_LastFailure = ConnectionFailure();
    return true;
}

bool CDatabaseConnector::ReplaceDeadKeptConnection(const DatabaseError& failure)
{
    if (!m_bUnchecked || !failure.IsConnectionLost())
        return false;
    // The others were left by the same server and are likely dead too.
    ConnectionCache::CloseAll();
    const DatabaseError lost = failure;
    if (Connect(Session::Own))
        return true;
    if (m_LastError.IsEmpty())
        m_LastError = lost;
    return false;
}

bool CDatabaseConnector::ConnectToAnyServer(const ConnectionSettings& settings)
{
    ConnectionFailure& failure = m_LastFailure;
    failure = {};
    if (const auto syntax = FindSyntaxInSettings(settings, m_nDatabaseType)) {
        failure.kind = ConnectionFailure::Kind::SyntaxInSetting;
        failure.syntax = *syntax;
        return false;
    }
    if (m_nDatabaseType != 7) {
        if (DriverConnect(BuildConnectionString(m_nDatabaseType, settings, m_nLoginTimeout)))
            return true;
        failure = {ConnectionFailure::Kind::Refused, QString(), m_LastError};
        return false;
    }
    const QList<ServerAddress> servers = ParseServerList(settings.hostName, settings.hostPort);
    for (const ServerAddress& server : PreferredFirst(servers)) {
        ConnectionSettings one = settings;
        one.hostName = server.host;
        one.hostPort = server.port;
        one.tls.use = settings.tls.IsOnFor(server.host, settings.hostName);
        one.tls.pinnedFingerprint = settings.tls.PinFor(settings.hostName);
        if (const auto problem = CheckTlsFiles(one.tls)) {
            failure = {ConnectionFailure::Kind::TlsFile, QString(), {}, *problem};
            return false;
        }
        const QString named = servers.size() > 1 ? server.host + u':' + server.port : QString();
        if (!DriverConnect(BuildConnectionString(m_nDatabaseType, one, m_nLoginTimeout))) {
            failure = {ConnectionFailure::Kind::Refused, named, m_LastError};
            // A certificate to trust or a changed one is the user's to decide on before any other server.
            if (one.tls.use && one.tls.verify && AskAboutCertificate(server, one.tls.pinnedFingerprint))
                return false;
            continue;
        }
        if (one.tls.use && !IsEncrypted()) {
            Close();
            failure = {ConnectionFailure::Kind::NotEncrypted, server.host + u':' + server.port, {}};
            continue;
        }
        if (!SpeaksUtf8mb4()) {
            Close();
            failure = {ConnectionFailure::Kind::CharacterSet, server.host + u':' + server.port, {}};
            continue;
        }
        PreferredServer() = server;
        failure = {};
        return true;
    }
    return false;
}

bool CDatabaseConnector::AskAboutCertificate(const ServerAddress& server, const QString& pinned)
{
    ConnectionFailure& failure = m_LastFailure;
    const bool changed = !pinned.isEmpty() && failure.error.IsOtherCertificate();
    if (!changed && !(pinned.isEmpty() && failure.error.IsUnknownAuthority()))
        return false;
    const QString presented =
        ProbeServerCertificate(server.host, server.port, static_cast<int>(m_nLoginTimeout) * 1000);
    if (presented.isEmpty())
        return false;
    failure.kind = changed ? ConnectionFailure::Kind::CertificateChanged : ConnectionFailure::Kind::UnknownAuthority;
    failure.server = server.host + u':' + server.port;
    failure.pinned = pinned;
    failure.presented = presented;
    return true;
}

bool CDatabaseConnector::IsEncrypted()
{
    StatementHandle statement;
    if (!statement.Allocate(m_hDbc.Get()) ||
        !SQL_SUCCEEDED(SQLExecDirectW(statement.Get(), AsSqlWide(Sql::SelectSessionCipher.Text().data()), SQL_NTS)) ||
        !SQL_SUCCEEDED(SQLFetch(statement.Get())))
        return false;
    SQLWCHAR cipher[128] = {};
    SQLLEN length = 0;
    return SQL_SUCCEEDED(SQLGetData(statement.Get(), 2, SQL_C_WCHAR, cipher, sizeof cipher, &length)) && length > 0;
}

bool CDatabaseConnector::SpeaksUtf8mb4()
{
    StatementHandle statement;
    if (!statement.Allocate(m_hDbc.Get()) ||
        !SQL_SUCCEEDED(SQLExecDirectW(statement.Get(), AsSqlWide(Sql::SelectSessionCharacterSets.Text().data()), SQL_NTS)) ||
        !SQL_SUCCEEDED(SQLFetch(statement.Get())))
        return false;
    for (SQLUSMALLINT column = 1; column <= 3; ++column) {
        SQLWCHAR name[64] = {};
        SQLLEN length = 0;
        if (!SQL_SUCCEEDED(SQLGetData(statement.Get(), column, SQL_C_WCHAR, name, sizeof name, &length)) ||
            QString::fromUtf16(reinterpret_cast<const char16_t*>(name)) != QString::fromUtf16(Sql::SessionCharacterSet))
            return false;
    }
    return true;
}

bool CDatabaseConnector::DriverConnect(const QString& connectionString)
{
    // A connection still open would otherwise outlive its handles, and the
    // statement handle would go on running on it.
    Close();
    m_SettingsFingerprint.clear();
    m_hEnv.Allocate(SQL_NULL_HANDLE);
    SQLSetEnvAttr(m_hEnv.Get(), SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    m_hDbc.Allocate(m_hEnv.Get());
    SQLSetConnectAttrW(m_hDbc.Get(), SQL_ATTR_LOGIN_TIMEOUT,
                       reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(m_nLoginTimeout)), 0);
    SQLWCHAR completed[256];
    SQLSMALLINT completedLength = 0;
    const SQLRETURN result =
        SQLDriverConnectW(m_hDbc.Get(), nullptr, AsSqlWide(connectionString.utf16()), SQL_NTS, completed,
                          static_cast<SQLSMALLINT>(std::size(completed)), &completedLength, SQL_DRIVER_NOPROMPT);
    m_bConnected = SQL_SUCCEEDED(result);
    m_nRowCount = 0;
    m_LastError = m_bConnected ? DatabaseError() : DatabaseError::FromHandle(SQL_HANDLE_DBC, m_hDbc.Get());
    // The MySQL driver sends the session set-up itself, with its own (Sql::AllowBackslashEscapes).
    if (m_bConnected && m_nDatabaseType != 7)
        AllowBackslashEscapes();
    else if (!m_bConnected)
        ReleaseConnection();
    return m_bConnected;
}

void CDatabaseConnector::AllowBackslashEscapes()
{
    StatementHandle statement;
    if (statement.Allocate(m_hDbc.Get()))
        SQLExecDirectW(statement.Get(), AsSqlWide(Sql::AllowBackslashEscapes.Text().data()), SQL_NTS);
}

bool CDatabaseConnector::ExecuteSQL(const QString& statement)
{
    return RunAgainWhereSafe(statement, nullptr);
}

bool CDatabaseConnector::ExecuteSQL(const QString& statement, const QByteArray& parameter)
{
    return RunAgainWhereSafe(statement, &parameter);
}

bool CDatabaseConnector::RunAgainWhereSafe(const QString& statement, const QByteArray* parameter)
{
    // A statement that never reached the server, because the kept connection was closed
    // while idle, is sent on a new connection; it runs once.
    if (!RunStatement(statement, parameter) &&
        !(m_LastError.WasNotSent() && ReplaceDeadKeptConnection(m_LastError) && RunStatement(statement, parameter))) {
        // Every statement runs under autocommit, so one that lost a deadlock or a
        // certification conflict was rolled back whole: running it again cannot apply it twice.
        return m_LastError.IsDeadlock() && RunStatement(statement, parameter);
    }
    return true;
}

bool CDatabaseConnector::RunStatement(const QString& statement, const QByteArray* parameter)
{
    m_nRowCount = 0;
    m_LastError = DatabaseError();
    if (!m_hStmt && !m_hStmt.Allocate(m_hDbc.Get())) {
        m_LastError = DatabaseError::FromHandle(SQL_HANDLE_DBC, m_hDbc.Get());
        return false;
    }
    SQLFreeStmt(m_hStmt.Get(), SQL_CLOSE);
    if (IsOperationCancelled())
        return false;
    if (!parameter) {
        SQLRETURN result = SQL_ERROR;
        {
            const RunningStatement running(m_hStmt.Get());
            if (!running.MayRun())
                return false;
            result = SQLExecDirectW(m_hStmt.Get(), AsSqlWide(statement.utf16()), SQL_NTS);
        }
        return FinishExecution(result);
    }
    // Data at execution: the driver asks for the bytes after the statement is prepared.
    SQLLEN length = SQL_LEN_DATA_AT_EXEC(static_cast<SQLLEN>(parameter->size()));
    SQLRETURN result =
        SQLBindParameter(m_hStmt.Get(), 1, SQL_PARAM_INPUT, SQL_C_BINARY, SQL_LONGVARBINARY,
                         static_cast<SQLULEN>(std::max<qsizetype>(parameter->size(), 1)), 0, nullptr, 0, &length);
    if (SQL_SUCCEEDED(result))
        result = SQLExecDirectW(m_hStmt.Get(), AsSqlWide(statement.utf16()), SQL_NTS);
    while (result == SQL_NEED_DATA) {
        SQLPOINTER token = nullptr;
        {
            // With the data complete the driver runs the statement: another thread may stop that.
            const RunningStatement running(m_hStmt.Get());
            result = running.MayRun() ? SQLParamData(m_hStmt.Get(), &token) : SQL_ERROR;
        }
        if (result == SQL_ERROR && IsOperationCancelled())
            SQLCancel(m_hStmt.Get());
        if (result == SQL_NEED_DATA && !SendParameter(*parameter)) {
            SQLCancel(m_hStmt.Get());
            result = SQL_ERROR;
        }
    }
    // Its diagnostic is read before the parameters are let go, which would clear it.
    const bool executed = FinishExecution(result);
    SQLFreeStmt(m_hStmt.Get(), SQL_RESET_PARAMS);
    return executed;
}

bool CDatabaseConnector::SendParameter(const QByteArray& parameter)
{
    // Parts of 1 MiB: the driver library copies each part into a packet of its own.
    constexpr qsizetype PartLength = 1 << 20;
    qsizetype sent = 0;
    // The body runs at least once, so an empty parameter is still sent, as one part of length 0. A
    // parameter of 2.5 MiB goes out as 1, 1 and 0.5 MiB.
    do {
        // A cancel is taken between the parts, on this thread, where the driver is not busy.
        if (IsOperationCancelled())
            return false;
        const qsizetype part = std::min(PartLength, parameter.size() - sent);
        // SQLPutData takes a non-const pointer, though it only reads the bytes.
        if (!SQL_SUCCEEDED(
                SQLPutData(m_hStmt.Get(), const_cast<char*>(parameter.constData()) + sent, static_cast<SQLLEN>(part))))
            return false;
        sent += part;
    } while (sent < parameter.size());
    return true;
}

bool CDatabaseConnector::FinishExecution(SQLRETURN result)
{
    if (!SQL_SUCCEEDED(result)) {
        m_LastError = DatabaseError::FromHandle(SQL_HANDLE_STMT, m_hStmt.Get());
        // The server went away: the connections it left are likely gone too.
        if (m_LastError.IsConnectionLost())
            ConnectionCache::CloseAll();
        return false;
    }
    SQLLEN rows = 0;
    SQLRowCount(m_hStmt.Get(), &rows);
    m_nRowCount = static_cast<qint32>(rows);
    m_bUnchecked = false;
    return true;
}

// The connection goes first, because ODBC does not free an environment that still has one.
void CDatabaseConnector::ReleaseConnection()
{
    m_hDbc.Reset();
    m_hEnv.Reset();
}

void CDatabaseConnector::Close()
{
    m_hStmt.Reset();
    if (m_bConnected) {
        // A cancelled operation may have left a statement half read or stopped on the server.
        if (m_bKeep && !m_SettingsFingerprint.isEmpty() && !m_LastError.IsConnectionLost() && !IsOperationCancelled()) {
            ConnectionCache::GiveBack({std::move(m_hEnv), std::move(m_hDbc), m_SettingsFingerprint});
        } else {
            SQLDisconnect(m_hDbc.Get());
            ReleaseConnection();
        }
        m_nRowCount = 0;
        m_bConnected = false;
    }
    m_bKeep = true;
    m_bUnchecked = false;
}
