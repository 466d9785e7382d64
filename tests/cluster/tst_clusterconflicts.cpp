#include "support/IssueRows.h"
#include "support/TestCluster.h"
#include "support/TestDatabase.h"

#include "db/DatabaseConnector.h"
#include "db/ProfileStore.h"
#include "model/IssueDataList.h"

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
constexpr char UpdaterOption[] = "--updater-child";
constexpr int CollisionRounds = 15;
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
        if (db.ExecuteSQL(
                QStringLiteral("UPDATE `IssueData` SET `title` = CONCAT(`title`, '%1') WHERE `id` = 1;").arg(tag)) &&
            db.m_nRowCount == 1)
            std::cout << "ok" << std::endl;
        else
            std::cout << "failed " << db.LastError().nativeCode << std::endl;
    }
    return 0;
}

std::string ReadLine()
{
    std::string line;
    std::getline(std::cin, line);
    return line;
}

// The updater: per round, on "load" it loads the issues and keeps issue 1 as shown,
// answering "loaded"; on "go" it changes one field of it (title or milestone) to
// "<tag>-<round>" and stores it as the window does, printing what became of it.
int RunUpdater(const QString& tag, int node, const QString& field)
{
    QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    SetRegistryKey(QStringLiteral("Orvane"));
    SetDefaultConnectionFailedFunction(nullptr);
    TestCluster::UseServers({node}, DatabaseName);
    CIssueDataList issues;
    for (int round = 0; round < CollisionRounds; ++round) {
        if (ReadLine() != "load" || !issues.LoadAll() || !issues.FindItem(1))
            return 1;
        CIssueDataItem shown;
        shown.CopyFrom(*issues.FindItem(1));
        std::cout << "loaded" << std::endl;
        if (ReadLine() != "go")
            return 2;
        CIssueDataItem changed;
        changed.CopyFrom(shown);
        const QString value = QStringLiteral("%1-%2").arg(tag).arg(round);
        if (field == u"title")
            changed.SetTitle(value);
        else
            changed.SetMilestone(value);
        const Result<IssueUpdate> updated = issues.UpdateItem(changed, shown);
        if (!updated) {
            std::cout << "failed " << updated.Error().nativeCode << std::endl;
            continue;
        }
        const IssueUpdate& result = updated.Value();
        switch (result.outcome) {
        case IssueUpdate::Stored: std::cout << "stored" << std::endl; break;
        case IssueUpdate::ChangedByOthers:
            std::cout << "changed "
                      << (result.stored ? result.stored->GetTitle() + u'|' + result.stored->GetMilestone() : QString())
                             .toStdString()
                      << std::endl;
            break;
        case IssueUpdate::Deleted: std::cout << "deleted" << std::endl; break;
        case IssueUpdate::NotApplied: std::cout << "not applied" << std::endl; break;
        }
    }
    return 0;
}

// Statements of the node's clients that lost to another node's: at certification,
// or aborted by a write set applied first.
int ConflictsLost(int node)
{
    return TestCluster::Query(
               node, QString(),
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
    }

    void cleanupTestCase() { QVERIFY(SetRetryAutocommit(1)); }

    void conflictingChangesAreRunOnceMoreAndNeverFalselyStored()
    {
        QVERIFY(SetRetryAutocommit(0));
        QVERIFY(TestCluster::CreateDatabase(DatabaseName));
        TestCluster::UseServers({1}, DatabaseName);
        QVERIFY(IssueRows::AddUsers({QStringLiteral("Ada")}));
        QVERIFY(IssueRows::AddIssue({.title = "", .reporter = 1, .resolver = 1, .confirmer = 1}));
        // Node 2 applies the new row a moment after node 1 committed it: the clients start once it has.
        QCOMPARE(TestCluster::Query(2, DatabaseName, QStringLiteral("SELECT COUNT(*) FROM `IssueData`;")),
                 QStringLiteral("1"));
        const int conflictsBefore = ConflictsLost(1) + ConflictsLost(2);

        std::unique_ptr<QProcess> children[2];
        const char* tags[2] = {"a", "b"};
        for (int i = 0; i < 2; ++i) {
            children[i] = std::make_unique<QProcess>();
            children[i]->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            children[i]->start(
                QCoreApplication::applicationFilePath(),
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
        const QString title =
            TestCluster::Query(2, DatabaseName, QStringLiteral("SELECT `title` FROM `IssueData` WHERE `id` = 1;"));
        // Every change reported stored is in the row, and no other.
        QCOMPARE(int(title.count(u'a')), reportedStored[0]);
        QCOMPARE(int(title.count(u'b')), reportedStored[1]);
        const int conflicts = ConflictsLost(1) + ConflictsLost(2) - conflictsBefore;
        qInfo("2 clients on nodes 1 and 2, %d changes of one row each: %d certification conflicts, "
              "%d changes stored, %d reported failed with 1213 after the second loss",
              Rounds, conflicts, reportedStored[0] + reportedStored[1], reportedFailed);
    }

    // Two users on two nodes store the same issue at the same moment, one its title,
    // the other its milestone: one is stored, the other is told that someone else
    // changed the issue (with the row as it is now), never both stored and one lost;
    // whether the loser's statement is re-run by the client (after 1213) or by the
    // node itself.
    void collisionAcrossTwoNodes_data()
    {
        QTest::addColumn<int>("retryAutocommit");
        QTest::newRow("the client runs the loser once more") << 0;
        QTest::newRow("the node re-runs the loser") << 1;
    }

    void collisionAcrossTwoNodes()
    {
        QFETCH(int, retryAutocommit);
        QVERIFY(SetRetryAutocommit(retryAutocommit));
        QVERIFY(TestCluster::CreateDatabase(DatabaseName));
        TestCluster::UseServers({1}, DatabaseName);
        QVERIFY(IssueRows::AddUsers({QStringLiteral("Ada")}));
        QVERIFY(
            IssueRows::AddIssue({.title = "Shown", .milestone = "1.0", .reporter = 1, .resolver = 1, .confirmer = 1}));
        // Node 2 applies the new row a moment after node 1 committed it: the clients start once it has.
        QCOMPARE(TestCluster::Query(2, DatabaseName, QStringLiteral("SELECT COUNT(*) FROM `IssueData`;")),
                 QStringLiteral("1"));
        const int conflictsBefore = ConflictsLost(1) + ConflictsLost(2);

        std::unique_ptr<QProcess> children[2];
        const char* tags[2] = {"t", "m"};
        const char* fields[2] = {"title", "milestone"};
        for (int i = 0; i < 2; ++i) {
            children[i] = std::make_unique<QProcess>();
            children[i]->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            children[i]->start(QCoreApplication::applicationFilePath(),
                               {QString::fromLatin1(UpdaterOption), QString::fromLatin1(tags[i]),
                                QString::number(i + 1), QString::fromLatin1(fields[i])});
            QVERIFY(children[i]->waitForStarted());
        }
        const auto tellBoth = [&](const char* line) {
            for (auto& child : children)
                child->write(line);
            for (auto& child : children)
                QVERIFY(child->waitForBytesWritten(10000));
        };
        const auto answerOf = [](QProcess& child) {
            while (!child.canReadLine()) {
                if (!child.waitForReadyRead(60000))
                    return QByteArray("<no answer>");
            }
            return child.readLine().trimmed();
        };

        QString title = QStringLiteral("Shown");
        QString milestone = QStringLiteral("1.0");
        int stored[2] = {0, 0};
        for (int round = 0; round < CollisionRounds; ++round) {
            tellBoth("load\n");
            for (auto& child : children)
                QCOMPARE(answerOf(*child), QByteArray("loaded"));
            tellBoth("go\n");
            const QByteArray answers[2] = {answerOf(*children[0]), answerOf(*children[1])};
            const int winner = answers[0] == "stored" ? 0 : 1;
            QVERIFY2(answers[winner] == "stored", answers[winner].constData());
            QVERIFY2(answers[1 - winner].startsWith("changed "), answers[1 - winner].constData());
            ++stored[winner];
            (winner == 0 ? title : milestone) =
                QStringLiteral("%1-%2").arg(QString::fromLatin1(tags[winner])).arg(round);
            // The loser is shown the row as the winner left it.
            QCOMPARE(QString::fromUtf8(answers[1 - winner].mid(8)), title + u'|' + milestone);
            QCOMPARE(TestCluster::Query(
                         1, DatabaseName,
                         QStringLiteral("SELECT CONCAT(`title`, '|', `milestone`) FROM `IssueData` WHERE `id` = 1;")),
                     title + u'|' + milestone);
        }
        for (auto& child : children) {
            QVERIFY(child->waitForFinished(60000));
            QCOMPARE(child->exitCode(), 0);
        }
        qInfo("%d rounds of two updates of one issue on nodes 1 and 2 (wsrep_retry_autocommit=%d): %d conflicts lost, "
              "%d stored by the title's client, %d by the milestone's, each other one told ChangedByOthers",
              CollisionRounds, retryAutocommit, ConflictsLost(1) + ConflictsLost(2) - conflictsBefore, stored[0],
              stored[1]);
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], ChildOption) == 0)
        return RunChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]).toInt());
    if (argc == 5 && qstrcmp(argv[1], UpdaterOption) == 0)
        return RunUpdater(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]).toInt(),
                          QString::fromLocal8Bit(argv[4]));
    TestClusterConflicts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_clusterconflicts.moc"
