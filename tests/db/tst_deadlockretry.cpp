/*
 * Checks how CDatabaseConnector::ExecuteSQL() reacts when the server refuses a statement, by
 * comparing its result, the number of refusals and the rows left in the table. RefuseFirst() arms
 * a trigger, the connector runs the statement, Refused() reads the count, and the stored titles
 * show whether the statement took effect. init() sets up one user and one issue titled Before for
 * each row. cleanup() removes the trigger, which would otherwise fire on the rows the next init()
 * writes.
 */
#include "support/IssueRows.h"
#include "support/TestDatabase.h"

#include "db/DatabaseConnector.h"

#include <QTest>

// A statement that loses a deadlock or a cluster's certification conflict is
// refused with 1213 (SQLSTATE 40001) and had no effect: the connector runs it once
// more, and only once. The server's refusals are made by a trigger that refuses
// the first statements of a kind and counts them in a table outside transactions,
// so the count survives the refused statement's rollback.

namespace {

const QString DatabaseName = QStringLiteral("QuilletTestDeadlockRetry");

// The left column holds the refusals still to come and made those already done. With 2 refusals,
// the first run changes them from 2 and 0 to 1 and 1, the second to 0 and 2, and a third run would
// pass. The kind is put into the trigger as bare SQL, so it has to be INSERT or UPDATE.
bool RefuseFirst(int refusals, const QString& kind)
{
    return TestDatabase::Execute(
        {QStringLiteral("DROP TRIGGER IF EXISTS `RefuseAsDeadlock`;"),
         QStringLiteral("DROP TABLE IF EXISTS `Refusals`;"),
         QStringLiteral(
             "CREATE TABLE `Refusals` (`left` INT NOT NULL, `made` INT NOT NULL) ENGINE=Aria TRANSACTIONAL=0;"),
         QStringLiteral("INSERT INTO `Refusals` VALUES (%1, 0);").arg(refusals),
         QStringLiteral("CREATE TRIGGER `RefuseAsDeadlock` BEFORE %1 ON `IssueData` FOR EACH ROW "
                        "IF (SELECT `left` FROM `Refusals`) > 0 THEN "
                        "UPDATE `Refusals` SET `left` = `left` - 1, `made` = `made` + 1; "
                        "SIGNAL SQLSTATE '40001' SET MYSQL_ERRNO = 1213, "
                        "MESSAGE_TEXT = 'Deadlock found when trying to get lock; try restarting transaction'; "
                        "END IF;")
             .arg(kind)});
}

QString Refused()
{
    return TestDatabase::QueryValue(QStringLiteral("SELECT `made` FROM `Refusals`;"));
}

} // namespace

class TestDeadlockRetry : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString problem = TestDatabase::Prepare(DatabaseName);
        if (!problem.isEmpty())
            QFAIL(qPrintable(problem));
    }

    void init()
    {
        QVERIFY(TestDatabase::Reset());
        // The user comes first, because the issue names user 1 in all three roles.
        QVERIFY(IssueRows::AddUsers({QStringLiteral("Ada")}));
        QVERIFY(IssueRows::AddIssue({.title = "Before", .reporter = 1, .resolver = 1, .confirmer = 1}));
    }

    void cleanup() { QVERIFY(TestDatabase::Execute(QStringLiteral("DROP TRIGGER IF EXISTS `RefuseAsDeadlock`;"))); }

    void refusedStatementRunsOnceMore_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("refusals");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("issues");

        const QString insert = QStringLiteral("INSERT INTO `IssueData` (`title`, `modified`) VALUES ('After', NOW());");
        const QString update = QStringLiteral("UPDATE `IssueData` SET `title` = 'After' WHERE `id` = 1;");
        QTest::newRow("update refused once") << update << 1 << true << "1"
                                             << "After";
        // A second rerun would find no refusals left and store After, so Before shows that there
        // was none.
        QTest::newRow("update refused twice") << update << 2 << false << "2"
                                              << "Before";
        // One refusal stays unused: the count ends at 2, for the first run and its single rerun.
        QTest::newRow("update refused three times") << update << 3 << false << "2"
                                                    << "Before";
        // A statement that took effect twice would leave Before After After.
        QTest::newRow("insert refused once") << insert << 1 << true << "1"
                                             << "Before After";
        QTest::newRow("insert refused twice") << insert << 2 << false << "2"
                                              << "Before";
    }

    void refusedStatementRunsOnceMore()
    {
        QFETCH(QString, kind);
        QFETCH(int, refusals);
        QFETCH(bool, succeeds);
        QFETCH(QString, refused);
        QFETCH(QString, issues);

        // Despite its name, the kind column holds the whole statement; the trigger's event is
        // taken from its first word.
        QVERIFY(
            RefuseFirst(refusals, kind.startsWith(u"INSERT") ? QStringLiteral("INSERT") : QStringLiteral("UPDATE")));
        CDatabaseConnector connector;
        QVERIFY(connector.Connect());
        QCOMPARE(connector.ExecuteSQL(kind), succeeds);
        QCOMPARE(Refused(), refused);
        if (succeeds) {
            QVERIFY(connector.LastError().IsEmpty());
            // The count comes from the run that succeeded; the refused one before it must leave no
            // trace here or in LastError().
            QCOMPARE(connector.m_nRowCount, 1);
        } else {
            QCOMPARE(connector.LastError().nativeCode, 1213);
            QCOMPARE(connector.LastError().sqlState, QStringLiteral("40001"));
            QVERIFY(connector.LastError().message.contains(u"Deadlock found"));
        }
        // QueryValue() hands back a single value, so the titles are joined into one, in id order
        // to keep the comparison stable.
        const QString stored = TestDatabase::QueryValue(
            QStringLiteral("SELECT GROUP_CONCAT(`title` ORDER BY `id` SEPARATOR ' ') FROM `IssueData`;"));
        QCOMPARE(stored, issues);
    }

    // Other refusals are not deadlocks: nothing is run again.
    void otherRefusalsAreNotRunAgain()
    {
        // This trigger counts and refuses each update without looking at the left column, so a
        // rerun would be counted as well. It can be created without a DROP, because cleanup()
        // removed the previous one.
        QVERIFY(TestDatabase::Execute(
            {QStringLiteral("DROP TABLE IF EXISTS `Refusals`;"),
             QStringLiteral(
                 "CREATE TABLE `Refusals` (`left` INT NOT NULL, `made` INT NOT NULL) ENGINE=Aria TRANSACTIONAL=0;"),
             QStringLiteral("INSERT INTO `Refusals` VALUES (0, 0);"),
             QStringLiteral("CREATE TRIGGER `RefuseAsDeadlock` BEFORE UPDATE ON `IssueData` FOR EACH ROW BEGIN "
                            "UPDATE `Refusals` SET `made` = `made` + 1; "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused by the test'; END;")}));
        CDatabaseConnector connector;
        QVERIFY(connector.Connect());
        QVERIFY(!connector.ExecuteSQL(QStringLiteral("UPDATE `IssueData` SET `title` = 'After' WHERE `id` = 1;")));
        // A rerun would have made this 2.
        QCOMPARE(Refused(), QStringLiteral("1"));
        QCOMPARE(connector.LastError().sqlState, QStringLiteral("45000"));
        QVERIFY(!connector.LastError().IsDeadlock());
    }
};

QTEST_GUILESS_MAIN(TestDeadlockRetry)
#include "tst_deadlockretry.moc"
