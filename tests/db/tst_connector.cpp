/*
 * Tests how CDatabaseConnector builds its connection string, connects, reports failures and runs
 * statements, for the most part against a real test server. Connection settings travel through the
 * profile store: a test writes them, and Connect() reads them for each attempt. When an attempt
 * fails, the connector calls its failure function, whose return value decides between another
 * attempt (1) and giving up (2). The failure functions here record their calls in globals, which
 * init() resets only in part. Accounts and databases made by single tests are noted in the fixture
 * and dropped at the end.
 */
#include "db/DatabaseConnector.h"
#include "db/DatabaseRecordset.h"
#include "db/LoginMethods.h"
#include "db/Password.h"
#include "db/ProfileStore.h"
#include "db/SqlEncoding.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QString Section = Profile::Section;
// What the MySQL form ends with: several statements allowed in one call, and the session set-up the driver sends.
const QString MySqlSession =
    QStringLiteral("OPTION=67108864;INITSTMT={SET SESSION sql_mode = TRIM(BOTH ',' FROM REPLACE(CONCAT(',', "
                   "@@SESSION.sql_mode, ','), ',NO_BACKSLASH_ESCAPES,', ','))};");

// Changes the store and nothing else: a connector notices the new value at its next attempt to
// connect.
void WriteSetting(const char* entry, const QString& value)
{
    WriteProfileString(Section, QString::fromLatin1(entry), value);
}

// The password has its own store function, so it must not be written with WriteSetting like the
// user name.
void UseAccount(const QString& userName, const QString& password)
{
    WriteSetting("username", userName);
    SavePassword(password);
}

// What the failure functions below were asked and what they do about it.
int g_failures = 0;
// Used by RetryThenGiveUp alone. init() does not reset it, so a test that installs that function
// sets it first.
int g_giveUpAfter = 0;

// Repairs the cause before it asks for another attempt, so Connect() succeeds only if it reads the
// password again.
int FixPasswordAndRetry(const ConnectionFailure&)
{
    ++g_failures;
    SavePassword(TestDatabase::Password());
    return 1;
}

// Ends Connect() after the first failure, which leaves g_failures at 1.
int GiveUp(const ConnectionFailure&)
{
    ++g_failures;
    return 2;
}

// Retries unchanged settings until the count is reached, then gives up.
int RetryThenGiveUp(const ConnectionFailure&)
{
    // With g_giveUpAfter at 3 the first two calls return 1 and the third returns 2, so g_failures
    // ends at 3.
    return ++g_failures < g_giveUpAfter ? 1 : 2;
}

// The reason the connector passed on.
DatabaseError g_reason;

// Copies the error into a global so that the test can still look at it after Connect() has
// returned.
int RecordReasonAndGiveUp(const ConnectionFailure& failure)
{
    ++g_failures;
    g_reason = failure.error;
    return 2;
}

// The counterpart of FixPasswordAndRetry for the database type, which also has to be read again
// for the retry to work.
int FixDatabaseTypeAndRetry(const ConnectionFailure&)
{
    ++g_failures;
    WriteSetting("dbtype", QStringLiteral("7"));
    return 1;
}

// A TCP peer on loopback that lets connections in (the kernel completes the
// handshake for the backlog) but never accepts or answers them.
class SilentPeer {
public:
    // If a step fails, the constructor returns early and the port stays 0, which the test checks
    // before it uses the peer.
    SilentPeer()
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The port stays zero from the initialisation, which makes the kernel choose a free one.
        // Tests running side by side then don't collide.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The order is fixed and the chain stops at the first failure: bind, then listen, then
        // getsockname, which puts the chosen port into the address.
        if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_socket, 8) != 0 || ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
    }
    // Also runs after a failed set-up, where the descriptor may still be -1 or may be open without
    // a port.
    ~SilentPeer()
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }
    // A copy would own the same descriptor and close it a second time.
    SilentPeer(const SilentPeer&) = delete;
    SilentPeer& operator=(const SilentPeer&) = delete;

    // In host byte order, ready to be written into the settings. It is 0 when the set-up failed.
    quint16 Port() const { return m_port; }
    // True when a client had reached the peer: its connection waits in the backlog.
    bool WasReached() const
    {
        const int client = ::accept4(m_socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (client < 0)
            return false;
        ::close(client);
        // The connection has now left the backlog, so a further call would answer for a different
        // client.
        return true;
    }

private:
    // A value of -1 means no socket, and the destructor then closes nothing.
    int m_socket = -1;
    quint16 m_port = 0;
};

} // namespace

// The fixture holds just the names to clean up. A test makes its own connector, and what the tests
// share is the profile store, the server and the globals above.
class ConnectorTest : public QObject {
    Q_OBJECT

    QStringList m_createdUsers;
    // Holds bare names, which get their backticks when they are dropped. The accounts in
    // m_createdUsers are stored fully quoted instead.
    QStringList m_createdDatabases;

    // Creates a server account (any host) that can use the test database.
    bool CreateAccount(const QString& userName, const QString& password)
    {
        // For the user "ada" this gives 'ada'@'%'. The last percent sign has no digit behind it,
        // so arg() leaves it for the server, where it stands for any host.
        const QString account = QStringLiteral("'%1'@'%'").arg(EscapeSQLString(userName));
        // Noted before the statements run, so that an account is dropped at the end even if a
        // later statement such as the GRANT fails.
        m_createdUsers.append(account);
        // An account left by an aborted run is dropped first, or CREATE USER would fail. Account
        // and password go into one arg() call, so a "%1" within the password would not be taken
        // for a place marker.
        return TestDatabase::Execute(
            {QStringLiteral("DROP USER IF EXISTS %1;").arg(account),
             QStringLiteral("CREATE USER %1 IDENTIFIED BY '%2';").arg(account, EscapeSQLString(password)),
             QStringLiteral("GRANT ALL ON `%1`.* TO %2;").arg(TestDatabase::Name(), account)});
    }

private slots:
    void initTestCase() { REQUIRE_TEST_DATABASE(TestDatabase::Prepare(QStringLiteral("tst_connector"))); }

    // Runs before each test and each data row, so a test may leave a wrong password, host or type
    // in the store. g_giveUpAfter and g_reason keep their values.
    void init()
    {
        TestDatabase::WriteConnectionSettings(TestDatabase::Name());
        WriteSetting("dbtype", QStringLiteral("7"));
        g_failures = 0;
    }

    void cleanupTestCase()
    {
        // The entries already carry their quotes and host part, so they go into the statement as
        // they are.
        for (const QString& account : m_createdUsers)
            TestDatabase::Execute(QStringLiteral("DROP USER IF EXISTS %1;").arg(account));
        for (const QString& database : m_createdDatabases)
            TestDatabase::Execute(QStringLiteral("DROP DATABASE IF EXISTS `%1`;").arg(database));
    }

    void constructedState()
    {
        // The default is taken over when a connector is constructed. It is set just for that
        // moment and cleared again, because later tests count on a connector without a failure
        // function.
        SetDefaultConnectionFailedFunction(&GiveUp);
        CDatabaseConnector connector;
        SetDefaultConnectionFailedFunction(nullptr);
        QVERIFY(connector.m_pfnConnectionFailed == &GiveUp);
        // The same 10 appears as CONN_TIMEOUT=10 in the MySQL forms expected below.
        QCOMPARE(connector.m_nLoginTimeout, 10u);
        QCOMPARE(connector.m_nRowCount, 0);
        QCOMPARE(connector.m_nDatabaseType, 7u);
        QVERIFY(!connector.IsConnected());
        // Neither handle exists before Connect(): constructing a connector does not touch the
        // server.
        QVERIFY(connector.GetConnectionHandle() == nullptr);
        QVERIFY(connector.GetStatementHandle() == nullptr);
    }

    void mySqlFormNamesTheInstalledDriver()
    {
        // The MySQL forms expected below spell this name out, so they can match only where the
        // connector finds this driver.
        QCOMPARE(CDatabaseConnector::MySqlDriverName(), QStringLiteral("MariaDB Unicode"));
    }

    void connectionStrings_data()
    {
        QTest::addColumn<QString>("dbtype");
        QTest::addColumn<QStringList>("settings"); // hostname, hostport, database, filename, username, password
        QTest::addColumn<QString>("expected");
        // Each value is different, so a form that puts one into the wrong place gives a visibly
        // different string.
        const QStringList plain{"h1", "3307", "db1", "/data/f1", "u1", "p1"};
        QTest::newRow("0 dBASE takes the database, not the file name")
            << "0" << plain << "Driver={Microsoft dBASE Driver (*.dbf)};DriverID=277;Dbq=db1;";
        QTest::newRow("1 Excel") << "1" << plain
                                 << "Driver={Microsoft Excel Driver (*.xls)};DriverId=790;Dbq=/data/f1;";
        QTest::newRow("2 text")
            << "2" << plain << "Driver={Microsoft Text Driver (*.txt; *.csv)};Dbq=/data/f1;Extensions=asc,csv,tab,txt;";
        QTest::newRow("3 FoxPro: no password, no trailing semicolon")
            << "3" << plain
            << "Driver={Microsoft Visual Foxpro Driver};UID=u1;SourceType=DBF;SourceDB=/data/f1;Exclusive=No";
        QTest::newRow("4 Access") << "4" << plain
                                  << "Driver={Microsoft Access Driver (*.mdb)};Dbq=/data/f1;Uid=u1;Pwd=p1;";
        QTest::newRow("5 SQL Server") << "5" << plain << "Driver={SQL Server};Server=h1;Database=db1;Uid=u1;Pwd=p1;";
        QTest::newRow("6 Oracle") << "6" << plain << "Driver={Oracle ODBC Driver};Dbq=db1;Uid=u1;Pwd=p1;";
        // The folder of the login methods is known only at run time. The test replaces %login with
        // it before comparing.
        QTest::newRow("7 MySQL")
            << "7" << plain
            << "Driver={MariaDB "
               "Unicode};Server=h1;Port=3307;Database=db1;Uid=u1;Pwd=p1;CONN_TIMEOUT=10;PLUGIN_DIR=%login;" +
                   MySqlSession;
        // The semicolon would end the value, so it is put in braces, and a closing brace inside is
        // doubled: p;w}d becomes {p;w}}d}.
        QTest::newRow("7 password with separators is braced")
            << "7" << QStringList{"h1", "3307", "db1", "", "u1", "p;w}d"}
            << "Driver={MariaDB "
               "Unicode};Server=h1;Port=3307;Database=db1;Uid=u1;Pwd={p;w}}d};CONN_TIMEOUT=10;PLUGIN_DIR=%login;" +
                   MySqlSession;
        // Any other value is never syntax: a form that would hold one is not built.
        QTest::newRow("7 host with an option")
            << "7" << QStringList{"h1;SSLVERIFY=0", "3307", "db1", "", "u1", "p1"} << "";
        // Braces are syntax in a connection string just like the semicolon. Outside the password
        // they make the result empty instead of being quoted.
        QTest::newRow("7 braced database") << "7" << QStringList{"h1", "3307", "{db1}", "", "u1", "p1"} << "";
        QTest::newRow("7 user name with a semicolon") << "7" << QStringList{"h1", "3307", "db1", "", "u;1", "p1"} << "";
        // Only values that the form uses are checked: "a;b" does no harm here, while a similar
        // file name stops the Excel form in the next row.
        QTest::newRow("7 file name is not in the form")
            << "7" << QStringList{"h1", "3307", "db1", "a;b", "u1", "p1"}
            << "Driver={MariaDB "
               "Unicode};Server=h1;Port=3307;Database=db1;Uid=u1;Pwd=p1;CONN_TIMEOUT=10;PLUGIN_DIR=%login;" +
                   MySqlSession;
        QTest::newRow("1 file name with an option")
            << "1" << QStringList{"h1", "", "db1", "f;DriverId=1", "u1", ""} << "";
        // In braces the text stays one password. Without them the driver would read a second
        // Server key.
        QTest::newRow("5 password braced") << "5" << QStringList{"h1", "", "db1", "", "u1", "x;Server=evil"}
                                           << "Driver={SQL Server};Server=h1;Database=db1;Uid=u1;Pwd={x;Server=evil};";
        QTest::newRow("8 unknown type") << "8" << plain << "";
        // The cast to quint32 turns -1 into 4294967295, which is as unknown a type as 8.
        QTest::newRow("negative type") << "-1" << plain << "";
    }

    void connectionStrings()
    {
        QFETCH(QString, dbtype);
        QFETCH(QStringList, settings);
        QFETCH(QString, expected);
        // The values take the way through the store, so ReadSettings() is tested along with the
        // builder.
        WriteSetting("dbtype", dbtype);
        WriteSetting("hostname", settings[0]);
        WriteSetting("hostport", settings[1]);
        WriteSetting("database", settings[2]);
        WriteSetting("filename", settings[3]);
        WriteSetting("username", settings[4]);
        SavePassword(settings[5]);
        const quint32 type = static_cast<quint32>(GetProfileInt(Section, QStringLiteral("dbtype"), 7));
        // The expected text gets the real folder here, since a data row cannot hold it as a
        // constant.
        expected.replace(QStringLiteral("%login"), BuiltInLoginMethodsFolder());
        QCOMPARE(CDatabaseConnector::BuildConnectionString(type, CDatabaseConnector::ReadSettings()), expected);
    }

    void loginTimeoutGoesIntoTheMySqlForm()
    {
        ConnectionSettings settings;
        // The semicolons on both sides pin down the whole entry: a timeout of 30 would not match.
        QVERIFY(CDatabaseConnector::BuildConnectionString(7, settings, 3).contains(QStringLiteral(";CONN_TIMEOUT=3;")));
    }

    // The client library keeps every login method it once loaded: the ones that send the
    // password as it is are never loaded, since their folder is this empty one of the user's.
    void loginMethodsComeFromAnEmptyFolderOfTheUsers()
    {
        const QFileInfo folder(BuiltInLoginMethodsFolder());
        QVERIFY(folder.isDir());
        QCOMPARE(folder.ownerId(), ::getuid());
        // The owner's own bits are masked out. Whatever is left would be access for the group or
        // for others, so the rest must be empty.
        QCOMPARE(folder.permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                                          QFile::WriteUser | QFile::ExeUser),
                 QFile::Permissions());
        // Hidden and system entries are counted too, because a plain listing would call a folder
        // with a dot file empty.
        QVERIFY(QDir(folder.filePath()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
    }

    void freshStoreFillsTheMySqlFormWithDefaults()
    {
        // init() has just written the test settings, so the test turns to a fresh store. What the
        // form then shows are the defaults: localhost, 3306, Quillet, root and an empty password.
        TestDatabase::UsePrivateSettings();
        const QString built = CDatabaseConnector::BuildConnectionString(
            static_cast<quint32>(GetProfileInt(Section, QStringLiteral("dbtype"), 7)),
            CDatabaseConnector::ReadSettings());
        QCOMPARE(built, QStringLiteral("Driver={MariaDB Unicode};Server=localhost;Port=3306;Database=Quillet;Uid=root;"
                                       "Pwd=;CONN_TIMEOUT=10;PLUGIN_DIR=%1;")
                                .arg(BuiltInLoginMethodsFolder()) +
                            MySqlSession);
    }

    void connectsToTheTestServer()
    {
        CDatabaseConnector connector;
        QVERIFY(connector.Connect());
        QVERIFY(connector.IsConnected());
        QVERIFY(connector.GetConnectionHandle() != nullptr);
        QCOMPARE(connector.m_nDatabaseType, 7u);
        QCOMPARE(connector.m_nRowCount, 0);
        // The reader borrows the connector's handle, so the connection must stay open for as long
        // as the reader is in use.
        CDatabaseRecordset reader(connector.GetConnectionHandle());
        QVERIFY(reader.Open(QStringLiteral("SELECT DATABASE();")));
        QString database;
        // Columns are counted from 1.
        QVERIFY(reader.GetFieldValue(1, database));
        QCOMPARE(database, TestDatabase::Name());
        // The reader is closed first, since its statement belongs to the connection that is closed
        // next.
        reader.Close();
        connector.Close();
        QVERIFY(!connector.IsConnected());
        QVERIFY(connector.GetConnectionHandle() == nullptr);
    }

    void failedAttemptWithoutFailureFunction()
    {
        SavePassword(QStringLiteral("wrong"));
        CDatabaseConnector connector;
        // With no function to ask, the failed attempt is final and Connect() returns false.
        QVERIFY(connector.m_pfnConnectionFailed == nullptr);
        QVERIFY(!connector.Connect());
        QVERIFY(!connector.IsConnected());
        QVERIFY(connector.GetConnectionHandle() == nullptr);
    }

    void wrongPasswordRetriesWithTheSettingsStoredMeanwhile()
    {
        SavePassword(QStringLiteral("wrong"));
        CDatabaseConnector connector;
        // The first attempt fails, the function stores the right password, and the second attempt
        // succeeds. One recorded failure proves that there was no third.
        connector.m_pfnConnectionFailed = &FixPasswordAndRetry;
        QVERIFY(connector.Connect());
        QCOMPARE(g_failures, 1);
        QVERIFY(connector.IsConnected());
    }

    void wrongPasswordAndGiveUp()
    {
        SavePassword(QStringLiteral("wrong"));
        CDatabaseConnector connector;
        connector.m_pfnConnectionFailed = &GiveUp;
        QVERIFY(!connector.Connect());
        QCOMPARE(g_failures, 1);
        QVERIFY(!connector.IsConnected());
        QVERIFY(connector.GetConnectionHandle() == nullptr);
        // Close() must also be harmless on a connector that never got a connection.
        connector.Close();
    }

    // The driver's diagnostic reaches the failure function and stays with the connector; the
    // password never appears in it, also where the server repeats it.
    void failedAttemptCarriesTheDriversReason_data()
    {
        // The first column says where the value goes: the password store, user name and password
        // together, or the profile entry of that name.
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reason");
        QTest::newRow("wrong password") << "password"
                                        << "wrong"
                                        << "28000" << 1045
                                        << "Access denied for user 'root'@'127.0.0.1' (using password: YES)";
        QTest::newRow("unknown database") << "database"
                                          << "NoSuchQuilletDb"
                                          << "42000" << 1049 << "Unknown database 'NoSuchQuilletDb'";
        // The expected text stops at the parenthesis because the system's error number follows
        // there. The test compares just the beginning for this row.
        QTest::newRow("nothing listening") << "hostport"
                                           << "1"
                                           << "HY000" << 2002 << "Can't connect to server on '127.0.0.1' (";
        // The driver never quotes the password here: its words stay as they are, so that no
        // stars show where the password equals another word of the text.
        QTest::newRow("password that is also the user name")
            << "username and password"
            << "Secret-Name-42"
            << "28000" << 1045 << "Access denied for user 'Secret-Name-42'@'127.0.0.1' (using password: YES)";
        QTest::newRow("password that is the host")
            << "password"
            << "127.0.0.1"
            << "28000" << 1045 << "Access denied for user 'root'@'127.0.0.1' (using password: YES)";
        QTest::newRow("password YES") << "password"
                                      << "YES"
                                      << "28000" << 1045
                                      << "Access denied for user 'root'@'127.0.0.1' (using password: YES)";
        QTest::newRow("password of one letter")
            << "password"
            << "e"
            << "28000" << 1045 << "Access denied for user 'root'@'127.0.0.1' (using password: YES)";
    }

    void failedAttemptCarriesTheDriversReason()
    {
        QFETCH(QString, setting);
        QFETCH(QString, value);
        QFETCH(QString, state);
        QFETCH(int, code);
        QFETCH(QString, reason);

        WriteSetting("hostname", QStringLiteral("127.0.0.1"));
        if (setting == u"password") {
            SavePassword(value);
        } else if (setting == u"username and password") {
            // The account does not exist on the server, so the login is refused with the same code
            // as a wrong password.
            UseAccount(value, value);
        } else {
            WriteSetting(setting.toLatin1().constData(), value);
        }
        // init() does not clear the recorded reason. Without this line a row whose function was
        // never called would be judged by the reason of the row before.
        g_reason = DatabaseError();
        CDatabaseConnector connector;
        connector.m_pfnConnectionFailed = &RecordReasonAndGiveUp;
        QVERIFY(!connector.Connect());
        QCOMPARE(g_failures, 1);
        QCOMPARE(g_reason.sqlState, state);
        QCOMPARE(g_reason.nativeCode, code);
        // The system's error number after a refused connection varies; the rest is exact.
        if (setting == u"hostport")
            QVERIFY2(g_reason.Reason().startsWith(reason), qPrintable(g_reason.Reason()));
        else
            QCOMPARE(g_reason.Reason(), reason);
        // The failure function and the connector must tell the same story, so a caller can use
        // either one.
        QCOMPARE(connector.LastError().message, g_reason.message);
        if (setting != u"hostport")
            QVERIFY(!g_reason.message.contains(TestDatabase::Password()));
        // The details may name state and code, but must not repeat the password entry of the
        // connection string.
        QVERIFY(!g_reason.Details().contains(u"PWD="));
        QVERIFY(g_reason.Details().contains(state));
        QVERIFY(g_reason.Details().contains(QString::number(code)));
    }

    // Where a driver quotes the password itself, the quote becomes ***; no other word changes.
    void passwordIsConcealedOnlyWhereQuoted_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("concealed");
        QTest::newRow("single quotes") << "Wrong password 'hunter2' for 'ada'"
                                       << "hunter2"
                                       << "Wrong password '***' for 'ada'";
        QTest::newRow("double quotes and backticks") << "pass \"e\" or `e` here"
                                                     << "e"
                                                     << "pass \"***\" or `***` here";
        QTest::newRow("braced") << "Pwd={a;b} refused"
                                << "a;b"
                                << "Pwd={***} refused";
        // The value is recognised by the key in front of it, even without quotes, and the text
        // behind the semicolon is kept.
        QTest::newRow("key and value") << "DSN=x;PWD=Geheim;UID=ada"
                                       << "Geheim"
                                       << "DSN=x;PWD=***;UID=ada";
        QTest::newRow("password key, other case") << "password = Geheim"
                                                  << "Geheim"
                                                  << "password = ***";
        QTest::newRow("a word that is the password") << "using password: YES"
                                                     << "YES"
                                                     << "using password: YES";
        // The quoted text has to equal the password as a whole: "hunter2" is merely the beginning
        // of "hunter22", so nothing is replaced.
        QTest::newRow("part of a quoted word") << "user 'hunter22'"
                                               << "hunter2"
                                               << "user 'hunter22'";
        // Here the password equals the user name, which the test passes as a known word. The
        // quoted name therefore stays readable.
        QTest::newRow("the user name quoted") << "Access denied for user 'ada'"
                                              << "ada"
                                              << "Access denied for user 'ada'";
    }

    void passwordIsConcealedOnlyWhereQuoted()
    {
        QFETCH(QString, message);
        QFETCH(QString, password);
        QFETCH(QString, concealed);
        // The error is put together by hand, so the quoting styles of various drivers can be tried
        // without a server.
        DatabaseError error{QStringLiteral("28000"), 1045, message};
        // The list names words that a message may quote for their own sake, here user and host.
        error.Conceal(password, {QStringLiteral("ada"), QStringLiteral("127.0.0.1")});
        QCOMPARE(error.message, concealed);
    }

    void failedStatementCarriesTheDriversReason()
    {
        CDatabaseConnector connector;
        QVERIFY(connector.Connect());
        // A successful Connect() leaves no error behind, so whatever shows up below comes from the
        // statement.
        QVERIFY(connector.LastError().IsEmpty());
        QVERIFY(!connector.ExecuteSQL(QStringLiteral("UPDATE `NoSuchTable` SET `x` = 1;")));
        QCOMPARE(connector.LastError().sqlState, QStringLiteral("42S02"));
        QCOMPARE(connector.LastError().nativeCode, 1146);
        QVERIFY2(connector.LastError().Reason().endsWith(QStringLiteral("NoSuchTable' doesn't exist")),
                 qPrintable(connector.LastError().Reason()));
        // A statement that succeeds clears the error of the one before, so LastError() speaks of
        // the latest call.
        QVERIFY(connector.ExecuteSQL(QStringLiteral("DO 1;")));
        QVERIFY(connector.LastError().IsEmpty());

        CDatabaseRecordset reader(connector.GetConnectionHandle());
        // The reader keeps an error of its own. The missing column list is a syntax error, which
        // the server reports as 1064 with state 42000.
        QVERIFY(!reader.Open(QStringLiteral("SELECT FROM;")));
        QCOMPARE(reader.LastError().sqlState, QStringLiteral("42000"));
        QCOMPARE(reader.LastError().nativeCode, 1064);
        QVERIFY(reader.Open(QStringLiteral("SELECT 1;")));
        QVERIFY(reader.LastError().IsEmpty());
    }

    void unknownTypeFailsEveryAttemptUntilGivenUp()
    {
        WriteSetting("dbtype", QStringLiteral("8"));
        // Set here because init() leaves it alone. Type 8 has no form, so each of the three
        // attempts fails and the third call gives up.
        g_giveUpAfter = 3;
        CDatabaseConnector connector;
        connector.m_pfnConnectionFailed = &RetryThenGiveUp;
        QVERIFY(!connector.Connect());
        QCOMPARE(g_failures, 3);
        // The connector shows the type it read from the settings, even when it could not connect
        // with it.
        QCOMPARE(connector.m_nDatabaseType, 8u);
    }

    void retryRereadsTheDatabaseType()
    {
        WriteSetting("dbtype", QStringLiteral("8"));
        CDatabaseConnector connector;
        connector.m_pfnConnectionFailed = &FixDatabaseTypeAndRetry;
        // Succeeds only if the retry reads the type again: with the 8 from the first attempt it
        // would fail once more.
        QVERIFY(connector.Connect());
        QCOMPARE(g_failures, 1);
        QCOMPARE(connector.m_nDatabaseType, 7u);
    }

    void hostileAccountsConnect_data()
    {
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("password");
        QTest::newRow("semicolon") << "tst_connector_1"
                                   << "pa;ss";
        // If the password were not quoted, the driver would see a second server and port and try
        // to connect there.
        QTest::newRow("looks like more attributes") << "tst_connector_2"
                                                    << "x;Server=nowhere;Port=1";
        QTest::newRow("braces") << "tst_connector_3"
                                << "}{a}}b{";
        // The password already looks quoted, but its braces belong to it and have to reach the
        // server.
        QTest::newRow("braced whole") << "tst_connector_4"
                                      << "{pw}";
        QTest::newRow("quotes and backslash") << "tst_connector_5"
                                              << "a'b\"c\\d";
        QTest::newRow("equals and spaces inside") << "tst_connector_6"
                                                  << "a = b c";
        QTest::newRow("non-ASCII") << "tst_connector_8" << QStringLiteral(u"Grüße\u20AC");
    }

    void hostileAccountsConnect()
    {
        QFETCH(QString, userName);
        QFETCH(QString, password);
        QVERIFY(CreateAccount(userName, password));
        UseAccount(userName, password);
        // QueryValue connects with the stored account. CURRENT_USER() gives a text such as
        // tst_connector_1@%, and the part before the @ shows which account the server really
        // chose.
        QCOMPARE(TestDatabase::QueryValue(QStringLiteral("SELECT SUBSTRING_INDEX(CURRENT_USER(), '@', 1);")), userName);
    }

    // Three fields near the settings dialog's 64-character limit make the MySQL
    // form longer than 255 characters.
    void longConnectionStringConnects()
    {
        // The prefix has 19 characters, so 45 letters are added to reach 64. The database name
        // differs from the user name in its padding letter.
        const QString userName = QStringLiteral("tst_connector_long_").leftJustified(64, u'u');
        // Two characters repeated 32 times make 64, and the semicolons force the password into
        // braces, which adds to the length.
        const QString password = QStringLiteral("p;").repeated(32);
        const QString database = QStringLiteral("tst_connector_long_").leftJustified(64, u'd');
        QVERIFY(CreateAccount(userName, password));
        QVERIFY(TestDatabase::Execute({QStringLiteral("CREATE DATABASE IF NOT EXISTS `%1`;").arg(database),
                                       QStringLiteral("GRANT ALL ON `%1`.* TO '%2'@'%';").arg(database, userName)}));
        // Noted for cleanupTestCase(). An existing database of this name was accepted above, so a
        // leftover from an aborted run does no harm.
        m_createdDatabases.append(database);
        UseAccount(userName, password);
        WriteSetting("database", database);
        const QString built = CDatabaseConnector::BuildConnectionString(7, CDatabaseConnector::ReadSettings());
        // Makes sure that the string really passes the limit, because a shorter form would let the
        // test succeed without trying anything.
        QVERIFY2(built.size() > 255, qPrintable(QString::number(built.size())));
        QCOMPARE(TestDatabase::QueryValue(QStringLiteral("SELECT DATABASE();")), database);
    }

    void executeReusesItsStatementAndKeepsTheLastCount()
    {
        // The statements below count on an empty table in which the three new rows get the ids 1,
        // 2 and 3.
        QVERIFY(TestDatabase::Reset());
        CDatabaseConnector connector;
        QVERIFY(connector.Connect());
        QVERIFY(connector.ExecuteSQL(QStringLiteral(
            "INSERT INTO `IssueUser` VALUES (DEFAULT, 'a', '', 0), (DEFAULT, 'b', '', 0), (DEFAULT, 'c', '', 0);")));
        // The statement handle appears with the first ExecuteSQL(). The comparisons below show
        // that later calls use it again, even after a failure.
        const SQLHSTMT first = connector.GetStatementHandle();
        QVERIFY(first != nullptr);
        QCOMPARE(connector.m_nRowCount, 3);
        // The value goes from 0 to 1, so the row counts whether matched or changed rows are
        // reported.
        QVERIFY(connector.ExecuteSQL(QStringLiteral("UPDATE `IssueUser` SET `notification` = 1 WHERE `id` = 2;")));
        QCOMPARE(connector.GetStatementHandle(), first);
        QCOMPARE(connector.m_nRowCount, 1);

        // A failed statement reports no rows and leaves the connection usable.
        QVERIFY(!connector.ExecuteSQL(QStringLiteral("UPDATE `NoSuchTable` SET `x` = 1;")));
        QCOMPARE(connector.m_nRowCount, 0);
        QVERIFY(connector.IsConnected());
        // Rows 1 and 3 go, which gives the count of 2 and leaves the one row that the last query
        // finds.
        QVERIFY(connector.ExecuteSQL(QStringLiteral("DELETE FROM `IssueUser` WHERE `id` <> 2;")));
        QCOMPARE(connector.m_nRowCount, 2);
        QCOMPARE(connector.GetStatementHandle(), first);

        connector.Close();
        QVERIFY(connector.GetStatementHandle() == nullptr);
        QCOMPARE(connector.m_nRowCount, 0);
        // This query uses the stored settings and not the closed connector, so it sees what really
        // remained in the database.
        QCOMPARE(TestDatabase::QueryValue(QStringLiteral("SELECT COUNT(*) FROM `IssueUser`;")), QStringLiteral("1"));
    }

    // A second connection on one connector replaces the first: its statements and
    // readers both run on the new connection, none on a leftover of the old one.
    void connectingAgainReplacesTheConnection()
    {
        CDatabaseConnector connector;
        QVERIFY(connector.Connect());
        // A user variable lives as long as its session, which makes it a mark of the connection it
        // was set on.
        QVERIFY(connector.ExecuteSQL(QStringLiteral("SET @first = 1;")));
        QVERIFY(connector.Connect());
        QVERIFY(connector.ExecuteSQL(QStringLiteral("SET @second = 2;")));
        CDatabaseRecordset reader(connector.GetConnectionHandle());
        // An unset variable reads as NULL and becomes "-". The result "-2" means a new session
        // that ran the second statement; "12" would be the old session kept, and "1-" a reader
        // left on the old one.
        QVERIFY(reader.Open(QStringLiteral("SELECT CONCAT(IFNULL(@first, '-'), IFNULL(@second, '-'));")));
        QString values;
        QVERIFY(reader.GetFieldValue(1, values));
        QCOMPARE(values, QStringLiteral("-2"));
    }

    void closeOnANeverConnectedConnector()
    {
        CDatabaseConnector connector;
        // Without a connection the statement fails with a plain false, and it must not create a
        // statement handle on the way.
        QVERIFY(!connector.ExecuteSQL(QStringLiteral("SELECT 1;")));
        connector.Close();
        // The second call shows that closing twice is allowed.
        connector.Close();
        QVERIFY(!connector.IsConnected());
        QVERIFY(connector.GetStatementHandle() == nullptr);
        QVERIFY(connector.GetConnectionHandle() == nullptr);
    }

    // The driver ignores the login-timeout attribute; the attempt must still end
    // within the login timeout when the peer accepts TCP but never greets.
    void silentPeerFailsWithinTheLoginTimeout_data()
    {
        QTest::addColumn<quint32>("timeout");
        // Two limits show that the wait follows m_nLoginTimeout: one fixed wait of 10 seconds
        // would break both rows.
        QTest::newRow("1 s") << 1u;
        QTest::newRow("3 s") << 3u;
    }

    void silentPeerFailsWithinTheLoginTimeout()
    {
        QFETCH(quint32, timeout);
        // Lives until the end of the test, so its port stays open during the attempt and the later
        // check.
        SilentPeer peer;
        QVERIFY(peer.Port() != 0);
        WriteSetting("hostname", QStringLiteral("127.0.0.1"));
        WriteSetting("hostport", QString::number(peer.Port()));
        CDatabaseConnector connector;
        // Has to be set before Connect(), because the limit goes into the connection string.
        connector.m_nLoginTimeout = timeout;
        QElapsedTimer elapsed;
        elapsed.start();
        QVERIFY(!connector.Connect());
        // Taken right after the attempt, so that the checks below don't add to the time.
        const qint64 waited = elapsed.elapsed();
        // An attempt that failed for another reason, without getting to the peer, would also be
        // quick. This check rules that out.
        QVERIFY(peer.WasReached());
        // Two seconds are allowed on top for a slow machine: the limits are 3000 ms for the first
        // row and 5000 ms for the second.
        QVERIFY2(waited < qint64(timeout) * 1000 + 2000, qPrintable(QString::number(waited)));
        QVERIFY(!connector.IsConnected());
    }
};

// No widgets are involved, so a core application without a display is enough.
QTEST_GUILESS_MAIN(ConnectorTest)
#include "tst_connector.moc"
