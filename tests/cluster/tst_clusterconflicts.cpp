#include "support/IssueRows.h"
#include "support/TestCluster.h"
#include "support/TestDatabase.h"

#include "db/DatabaseConnector.h"
#include "db/ProfileStore.h"

#include <QProcess>
#include <QSettings>
#include <QTest>

#include <iostream>
#include <memory>
#include <string>

// Clients on two nodes changing the same row at the same moment: the loser of
// the cluster's certification is refused with 1213 (the nodes' own re-run is
// switched off here, as a team's cluster may have it), the connector runs the
// statement once more, and nothing is reported stored that is not.

namespace {

constexpr char ChildOption[] = "--appender-child";
const QString DatabaseName = QStringLiteral("QuilletTestClusterConflicts");
// Two clients append one character each per round: the title holds 255.
constexpr int Rounds = 120;

// The child: waits for "go", then appends its tag to the title of issue 1 once
// per round, each a single statement under autocommit, and prints "ok" or
// "failed <code>" for each.
int RunChild(const QString& tag, int node)
{
    QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    SetRegistryKey(QStringLiteral("Orvane"));
    SetDefaultConnectionFailedFunction(nullptr);
    TestCluster::UseServers({node}, DatabaseName);
    std::cout << "ready" << std::endl;
    std::string go;
    std::getline(std::cin, go);
    // One connection for all rounds, so that the two clients' statements meet often.
    CDatabaseConnector db;
    if (!db.Connect())
        return 1;
    for (int round = 0; round < Rounds; ++round) {
        if (db.ExecuteSQL(QStringLiteral("UPDATE `IssueData` SET `title` = CONCAT(`title`, '%1') WHERE `id` = 1;").arg(tag)) &&
            db.m_nRowCount == 1)
            std::cout << "ok" << std::endl;
        else
            std::cout << "failed " << db.LastDiagnostic().nativeError << std::endl;
    }
    return 0;
}

// Statements of the node's clients that lost to another node's: at certification,
// or aborted by a write set applied first.
int ConflictsLost(int node)
{
    return TestCluster::Query(node, QString(),
                              QStringLiteral("SELECT SUM(VARIABLE_VALUE) FROM information_schema.GLOBAL_STATUS WHERE "
                                             "VARIABLE_NAME IN ('wsrep_local_cert_failures', 'wsrep_local_bf_aborts');"))
        .toInt();
}

bool SetRetryAutocommit(int value)
{
    for (int node : {1, 2, 3}) {
        TestCluster::UseServers({node}, QString());
        if (!TestDatabase::Execute(QStringLiteral("SET GLOBAL wsrep_retry_autocommit = %1;").arg(value)))
            return false;
    }
    return true;
}

} // namespace

class TestClusterConflicts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString problem = TestCluster::Check();
        if (!problem.isEmpty())
            QFAIL(qPrintable(problem));
        TestDatabase::UsePrivateSettings();
        QVERIFY(TestCluster::CreateDatabase(DatabaseName));
        QVERIFY(SetRetryAutocommit(0));
    }

    void cleanupTestCase() { QVERIFY(SetRetryAutocommit(1)); }

    void conflictingChangesAreRunOnceMoreAndNeverFalselyStored()
    {
        TestCluster::UseServers({1}, DatabaseName);
        QVERIFY(IssueRows::AddUsers({QStringLiteral("Ada")}));
        QVERIFY(IssueRows::AddIssue({.title = "", .reporter = 1, .resolver = 1, .confirmer = 1}));
        // Node 2 applies the new row a moment after node 1 committed it: the clients start once it has.
        QCOMPARE(TestCluster::Query(2, DatabaseName, QStringLiteral("SELECT COUNT(*) FROM `IssueData`;")), QStringLiteral("1"));
        const int conflictsBefore = ConflictsLost(1) + ConflictsLost(2);

        std::unique_ptr<QProcess> children[2];
        const char* tags[2] = {"a", "b"};
        for (int i = 0; i < 2; ++i) {
            children[i] = std::make_unique<QProcess>();
            children[i]->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            children[i]->start(QCoreApplication::applicationFilePath(),
                               {QString::fromLatin1(ChildOption), QString::fromLatin1(tags[i]), QString::number(i + 1)});
            QVERIFY(children[i]->waitForStarted());
        }
        for (auto& child : children) {
            while (!child->canReadLine())
                QVERIFY(child->waitForReadyRead(60000));
            QCOMPARE(child->readLine().trimmed(), QByteArray("ready"));
        }
        // Written at once to both: an unflushed "go" would reach the second child only
        // once the first one had finished.
        for (auto& child : children)
            child->write("go\n");
        for (auto& child : children)
            QVERIFY(child->waitForBytesWritten(10000));

        int reportedStored[2] = {0, 0};
        int reportedFailed = 0;
        for (int i = 0; i < 2; ++i) {
            QVERIFY(children[i]->waitForFinished(120000));
            QCOMPARE(children[i]->exitCode(), 0);
            for (const QByteArray& line : children[i]->readAllStandardOutput().split('\n')) {
                if (line == "ok")
                    ++reportedStored[i];
                else if (line.startsWith("failed")) {
                    // Only a conflict lost twice may fail, and it says so.
                    QCOMPARE(line, QByteArray("failed 1213"));
                    ++reportedFailed;
                }
            }
        }
        QCOMPARE(reportedStored[0] + reportedStored[1] + reportedFailed, 2 * Rounds);
        const QString title = TestCluster::Query(2, DatabaseName, QStringLiteral("SELECT `title` FROM `IssueData` WHERE `id` = 1;"));
        // Every change reported stored is in the row, and no other.
        QCOMPARE(int(title.count(u'a')), reportedStored[0]);
        QCOMPARE(int(title.count(u'b')), reportedStored[1]);
        const int conflicts = ConflictsLost(1) + ConflictsLost(2) - conflictsBefore;
        qInfo("2 clients on nodes 1 and 2, %d changes of one row each: %d certification conflicts, "
              "%d changes stored, %d reported failed with 1213 after the second loss",
              Rounds, conflicts, reportedStored[0] + reportedStored[1], reportedFailed);
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], ChildOption) == 0)
        return RunChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]).toInt());
    TestClusterConflicts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_clusterconflicts.moc"
