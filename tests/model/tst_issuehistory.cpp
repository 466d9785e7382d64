#include "support/IssueRows.h"
#include "support/ModelFixtures.h"
#include "support/TestDatabase.h"

#include "model/IssueDataList.h"
#include "model/IssueHistoryList.h"

#include <QTest>

// The history the server writes: every changed field of an issue, each new note
// and attachment, with the account and the server's time, newest first, whoever
// made the change and however; and a database made before the history is brought
// up to date by the schema file without touching what it holds.

namespace {

const QString DatabaseName = QStringLiteral("QuilletTestIssueHistory");

// Field, old and new value of each row, newest first.
QStringList Rows(const CIssueHistoryList& history)
{
    QStringList rows;
    for (int index = 0; index < history.GetSize(); ++index) {
        const CIssueHistoryItem& item = history.GetAt(index);
        rows << item.m_strField + u'|' + item.m_strOldValue + u'|' + item.m_strNewValue;
    }
    return rows;
}

QString ServerAccount()
{
    return TestDatabase::QueryValue(QStringLiteral("SELECT USER();"));
}

// A fingerprint of every row of the four tables.
QString TablesChecksum()
{
    return TestDatabase::QueryValue(QStringLiteral(
        "SELECT CONCAT_WS(' ', (SELECT GROUP_CONCAT(MD5(CONCAT_WS('|', `id`, `fullname`, `emailaddr`, `notification`)) "
        "ORDER BY `id`) FROM `IssueUser`), (SELECT GROUP_CONCAT(MD5(CONCAT_WS('|', `id`, `title`, `status`, "
        "`modified`)) ORDER BY `id`) FROM `IssueData`), (SELECT GROUP_CONCAT(MD5(CONCAT_WS('|', `id`, `issue_id`, "
        "`content`)) ORDER BY `id`) FROM `IssueNote`), (SELECT GROUP_CONCAT(MD5(CONCAT_WS('|', `id`, `issue_id`, "
        "`content`)) ORDER BY `id`) FROM `IssueFile`));"));
}

} // namespace

class TestIssueHistory : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_TEST_DATABASE(TestDatabase::Prepare(DatabaseName)); }

    void init() { QVERIFY(TestDatabase::Reset()); }

    void everyChangeOfTheClientIsRecordedNewestFirst()
    {
        CIssueDataList mine;
        const CIssueUserItem ada = ModelFixtures::StoreAuthor(mine.GetUserList());
        CIssueDataItem issue;
        issue.SetTitle(QStringLiteral("Crash on start"));
        issue.m_nStatus = 2;
        issue.SetReporter(&ada);
        issue.SetResolver(&ada);
        issue.SetConfirmer(&ada);
        QVERIFY(mine.InsertItem(issue));

        // A second client changes the issue it loaded.
        CIssueDataList theirs;
        QVERIFY(theirs.LoadAll());
        CIssueDataItem shown;
        shown.CopyFrom(*theirs.FindItem(issue.m_nID));
        CIssueDataItem changed;
        changed.CopyFrom(shown);
        changed.SetTitle(QStringLiteral("crash on start"));
        changed.m_nStatus = 5;
        changed.SetMilestone(QStringLiteral("1.2 "));
        QTest::qWait(1100); // so that `modified` moves too
        QVERIFY(ModelFixtures::UpdateStored(theirs, changed, shown));

        QVERIFY(IssueRows::AddNote(issue.m_nID, ada.m_nID, QStringLiteral("2026-01-01 12:00:00"), QStringLiteral("n")));
        QVERIFY(IssueRows::AddFile(issue.m_nID, ada.m_nID, QStringLiteral("log.txt"), "bytes"));
        const QString noteId = TestDatabase::QueryValue(QStringLiteral("SELECT MAX(`id`) FROM `IssueNote`;"));

        CIssueHistoryList history;
        QVERIFY(history.LoadIssueHistory(issue.m_nID));
        QStringList rows = Rows(history);
        QCOMPARE(rows.size(), 7);
        // The time stored is the server's: only check that modified moved.
        QVERIFY(rows[2].startsWith(QStringLiteral("modified|")));
        rows.removeAt(2);
        const QStringList expected{QStringLiteral("attachment||log.txt"),
                                   QStringLiteral("note||") + noteId,
                                   QStringLiteral("milestone||1.2 "),
                                   QStringLiteral("status|2|5"),
                                   QStringLiteral("title|Crash on start|crash on start"),
                                   QStringLiteral("created||Crash on start")};
        QCOMPARE(rows, expected);
        const QString account = ServerAccount();
        for (int index = 0; index < history.GetSize(); ++index) {
            QCOMPARE(history.GetAt(index).m_strAccount, account);
            QVERIFY(history.GetAt(index).m_timeChanged > 0);
        }
    }

    void anUpdateThatChangesNothingLeavesNoRow()
    {
        QVERIFY(IssueRows::AddIssue({.title = QStringLiteral("Same")}));
        QVERIFY(TestDatabase::Execute(QStringLiteral("UPDATE `IssueData` SET `title` = 'Same' WHERE `id` = 1;")));
        CIssueHistoryList history;
        QVERIFY(history.LoadIssueHistory(1));
        QCOMPARE(Rows(history), QStringList{QStringLiteral("created||Same")});
    }

    void aDeletedAttachmentIsRecorded()
    {
        QVERIFY(IssueRows::AddIssue({.title = QStringLiteral("With a file")}));
        QVERIFY(IssueRows::AddFile(1, 0, QStringLiteral("old.txt"), "x"));
        QVERIFY(TestDatabase::Execute(QStringLiteral("DELETE FROM `IssueFile`;")));
        CIssueHistoryList history;
        QVERIFY(history.LoadIssueHistory(1));
        QCOMPARE(Rows(history).first(), QStringLiteral("attachment|old.txt|"));
    }

    void theSchemaBringsAnOlderDatabaseUpToDate()
    {
        // The database as the schema made it before it had a history.
        QStringList older{QStringLiteral("DROP TABLE `IssueHistory`;")};
        for (const char* trigger : {"IssueData_update", "IssueData_insert", "IssueData_delete", "IssueNote_insert",
                                    "IssueNote_delete", "IssueFile_insert", "IssueFile_delete"})
            older << QStringLiteral("DROP TRIGGER `IssueHistory_%1`;").arg(QLatin1StringView(trigger));
        QVERIFY(TestDatabase::Execute(older));
        QVERIFY(IssueRows::AddUsers({QStringLiteral("Ada")}));
        QVERIFY(IssueRows::AddIssue({.title = QStringLiteral("Before"), .reporter = 1}));
        QVERIFY(IssueRows::AddNote(1, 1, QStringLiteral("2026-01-01 12:00:00"), QStringLiteral("kept")));
        const QString before = TablesChecksum();
        QVERIFY(!before.isEmpty());
        // A client of today reads no history there, and no failure.
        CIssueHistoryList history;
        QVERIFY(history.LoadIssueHistory(1));
        QCOMPARE(history.GetSize(), 0);

        // Twice: the file may be run on a database it already brought up to date.
        const QStringList schema = TestDatabase::StatementsOfFile(TestDatabase::SchemaStatementsFile());
        QVERIFY(TestDatabase::Execute(schema));
        QVERIFY(TestDatabase::Execute(schema));
        QCOMPARE(TablesChecksum(), before);

        // Every trigger is there, once.
        QVERIFY(TestDatabase::Execute(QStringLiteral("UPDATE `IssueData` SET `title` = 'After' WHERE `id` = 1;")));
        QVERIFY(IssueRows::AddFile(1, 1, QStringLiteral("added.txt"), "x"));
        QVERIFY(TestDatabase::Execute(QStringLiteral("DELETE FROM `IssueFile`;")));
        QVERIFY(IssueRows::AddNote(1, 1, QStringLiteral("2026-01-02 12:00:00"), QStringLiteral("after")));
        QVERIFY(TestDatabase::Execute(QStringLiteral("DELETE FROM `IssueNote` WHERE `id` = 1;")));
        QVERIFY(IssueRows::AddIssue({.title = QStringLiteral("New"), .reporter = 1}));
        QVERIFY(TestDatabase::Execute(QStringLiteral("DELETE FROM `IssueData` WHERE `id` = 2;")));
        QVERIFY(history.LoadIssueHistory(1));
        QCOMPARE(
            Rows(history),
            (QStringList{QStringLiteral("note|1|"), QStringLiteral("note||2"), QStringLiteral("attachment|added.txt|"),
                         QStringLiteral("attachment||added.txt"), QStringLiteral("title|Before|After")}));
        QVERIFY(history.LoadIssueHistory(2));
        QCOMPARE(Rows(history), (QStringList{QStringLiteral("deleted|New|"), QStringLiteral("created||New")}));
    }
};

QTEST_GUILESS_MAIN(TestIssueHistory)
#include "tst_issuehistory.moc"
