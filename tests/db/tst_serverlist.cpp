/*
 * Checks how a server setting is split, which hosts count as local, and which server a connector
 * ends up with. The connection tests put servers that refuse connections into the list beside the
 * real test server and count the attempts they receive. A callback records failures in static
 * storage, which the tests read after Connect returns. The server that answered is remembered for
 * the whole process and not by a single connector, so one test's choice is still in force when the
 * next begins.
 */
#include "support/RefusingServer.h"
#include "support/TestDatabase.h"

#include "db/DatabaseConnector.h"
#include "db/ProfileStore.h"
#include "db/ServerList.h"

#include <QTest>

// The server name setting as a list of servers: parsed into names and ports,
// tried in order, the one that answered kept while it answers.

namespace {

// The callback is a plain function and can carry no state of its own, so the count lives in a
// static that init sets back to 0.
int& FailureCalls()
{
    static int calls = 0;
    return calls;
}

// This holds a copy of the last failure, so it can be read after Connect has returned. It is not
// cleared between tests and means something only once FailureCalls() has risen.
ConnectionFailure& Received()
{
    static ConnectionFailure failure;
    return failure;
}

// With this answer Connect gives up: the test with all servers down sees one call and a false
// result.
int CountAndGiveUp(const ConnectionFailure& failure)
{
    ++FailureCalls();
    Received() = failure;
    return 2;
}

void StoreServers(const QString& list)
{
    QVERIFY(WriteProfileString(Profile::Section, QStringLiteral("hostname"), list));
}

QString Loopback(const QString& port)
{
    return QStringLiteral("127.0.0.1:") + port;
}

} // namespace

class TestServerList : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString problem = TestDatabase::Prepare(QStringLiteral("QuilletTestServerList"));
        if (!problem.isEmpty())
            QFAIL(qPrintable(problem));
    }

    // Writing the settings anew removes a server list stored by the previous test. The remembered
    // server is not reset here.
    void init()
    {
        TestDatabase::WriteConnectionSettings(TestDatabase::Name());
        FailureCalls() = 0;
    }

    void parse_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QStringList>("servers");
        QTest::newRow("one name") << "db1" << QStringList{"db1 3306"};
        // A setting without a comma is one name and is taken as it stands: the expected text is
        // the two blanks, the separating blank and the port.
        QTest::newRow("one name made of spaces") << "  " << QStringList{"   3306"};
        QTest::newRow("one name with a port") << "db1:3307" << QStringList{"db1 3307"};
        QTest::newRow("list") << "db1,db2:3307,db3" << QStringList{"db1 3306", "db2 3307", "db3 3306"};
        // In a list, blanks around an entry are removed and the empty entry after the last comma
        // is dropped.
        QTest::newRow("blanks around entries") << " db1 , db2:3307 ," << QStringList{"db1 3306", "db2 3307"};
        // Several colons without brackets are an address and not a name with a port; the brackets
        // in the next row are what lets a port follow.
        QTest::newRow("IPv6 address") << "::1" << QStringList{"::1 3306"};
        QTest::newRow("IPv6 address with a port") << "[::1]:3307,db2" << QStringList{"::1 3307", "db2 3306"};
        // When no entry is left, the whole setting becomes the one host name, so the result still
        // has a server in it.
        QTest::newRow("only commas") << "," << QStringList{", 3306"};
    }

    void parse()
    {
        QFETCH(QString, setting);
        QFETCH(QStringList, servers);
        QStringList parsed;
        for (const ServerAddress& server : ParseServerList(setting, QStringLiteral("3306")))
            parsed << server.host + u' ' + server.port;
        QCOMPARE(parsed, servers);
    }

    void oneNameBuildsTheConnectionStringOfToday()
    {
        ConnectionSettings settings = CDatabaseConnector::ReadSettings();
        settings.hostName = QStringLiteral("db1");
        settings.hostPort = QStringLiteral("3306");
        const QString text = CDatabaseConnector::BuildConnectionString(7, settings);
        // The semicolons belong to the searched text, so the values must match to their last
        // character and the three parts must follow one another directly.
        QVERIFY2(text.contains(u";Server=db1;Port=3306;Database="), qPrintable(text));
        QVERIFY(!text.contains(u"SSL"));
        QVERIFY(!text.contains(u"TLS"));
    }

    // Only the plain names of this machine's loopback interface count as this machine; any
    // other spelling is taken for another machine, which gets TLS.
    void loopbackNames_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("loopback");
        QTest::newRow("localhost") << "localhost" << true;
        QTest::newRow("localhost in capitals") << "LOCALHOST" << true;
        QTest::newRow("127.0.0.1") << "127.0.0.1" << true;
        QTest::newRow("127.255.0.9") << "127.255.0.9" << true;
        QTest::newRow("::1") << "::1" << true;
        QTest::newRow("short form") << "127.1" << false;
        QTest::newRow("mapped into IPv6") << "::ffff:127.0.0.1" << false;
        QTest::newRow("name ending in localhost") << "evil.localhost.example.org" << false;
        QTest::newRow("127 as a name's start") << "127.0.0.1.example.org" << false;
        // A part may be at most 255, so 256 makes this a name and not an address.
        QTest::newRow("part out of range") << "127.0.0.256" << false;
        QTest::newRow("another machine") << "db.example.org" << false;
        QTest::newRow("empty: the library connects to this machine") << "" << true;
    }

    void loopbackNames()
    {
        QFETCH(QString, host);
        QFETCH(bool, loopback);
        QCOMPARE(IsLoopbackHost(host), loopback);
    }

    // The test server under another spelling of the loopback address, so that no
    // earlier connection of this process made it the kept one.
    void theFirstServerThatAnswersIsKept()
    {
        RefusingServer goingDown;
        QVERIFY(goingDown.IsListening());
        // The refusing server stands first, so reaching the test server proves that the list is
        // followed past a failure.
        StoreServers(Loopback(goingDown.Port()) + QStringLiteral(",127.0.0.01:") + TestDatabase::Port());

        CDatabaseConnector first;
        first.m_pfnConnectionFailed = CountAndGiveUp;
        QVERIFY(first.Connect());
        QCOMPARE(goingDown.Connections(), 1);
        QCOMPARE(CDatabaseConnector::CurrentServer(),
                 (ServerAddress{QStringLiteral("127.0.0.01"), TestDatabase::Port()}));
        first.Close();

        // The next connections go straight to the server that answered.
        for (int i = 0; i < 3; ++i) {
            CDatabaseConnector next;
            next.m_pfnConnectionFailed = CountAndGiveUp;
            QVERIFY(next.Connect());
        }
        // The count is still 1 after three more connections, so the first entry was not tried
        // again. The callback was not called either: a refusal is not reported when a later server
        // answers.
        QCOMPARE(goingDown.Connections(), 1);
        QCOMPARE(FailureCalls(), 0);
    }

    void whenTheKeptServerIsNotListedTheListIsTriedInOrder()
    {
        RefusingServer first;
        QVERIFY(first.IsListening());
        StoreServers(Loopback(first.Port()) + u',' + Loopback(TestDatabase::Port()));
        CDatabaseConnector connector;
        connector.m_pfnConnectionFailed = CountAndGiveUp;
        QVERIFY(connector.Connect());
        QCOMPARE(first.Connections(), 1);
        QCOMPARE(CDatabaseConnector::CurrentServer(),
                 (ServerAddress{QStringLiteral("127.0.0.1"), TestDatabase::Port()}));
    }

    void allDownAsksOnceWithTheLastReason()
    {
        RefusingServer first;
        RefusingServer second;
        QVERIFY(first.IsListening() && second.IsListening());
        StoreServers(Loopback(first.Port()) + QStringLiteral(", ") + Loopback(second.Port()));
        CDatabaseConnector connector;
        connector.m_pfnConnectionFailed = CountAndGiveUp;
        QVERIFY(!connector.Connect());
        // Both servers are tried once before the callback is asked a single time, and the failure
        // it gets is that of the second, the last one tried.
        QCOMPARE(FailureCalls(), 1);
        QCOMPARE(first.Connections(), 1);
        QCOMPARE(second.Connections(), 1);
        const ConnectionFailure& failure = Received();
        QCOMPARE(int(failure.kind), int(ConnectionFailure::Kind::Refused));
        QCOMPARE(failure.server, Loopback(second.Port()));
        QVERIFY(!failure.error.message.isEmpty());
        // An SQLSTATE has five characters by the standard, so the length shows that the driver's
        // state was passed on without depending on its value.
        QCOMPARE(failure.error.sqlState.size(), 5);
        QCOMPARE(int(connector.LastFailure().kind), int(ConnectionFailure::Kind::Refused));
    }
};

QTEST_GUILESS_MAIN(TestServerList)
#include "tst_serverlist.moc"
