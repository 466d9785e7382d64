/*
 * Creates a database account with the rights of the grants file, points the client's stored
 * connection settings at it, and then drives the model classes and raw statements through that
 * account. The switched settings are what the tests share: connections opened after the switch run
 * with the member's rights until the cleanup writes other settings. Qt Test calls the slots in the
 * order of their declaration, and that order matters here, because the issue stored by the first
 * test is the one a later test renames. Recorded changes are checked by reading the newest history
 * row back as one line of text.
 */
#include "support/ModelFixtures.h"
#include "support/TestDatabase.h"

#include "support/IssueRows.h"
#include "support/WaitLimits.h"

#include "db/DatabaseConnector.h"
#include "model/IssueDataList.h"
#include "model/IssueHistoryList.h"
#include "model/IssueSearchIndex.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

// A member's account with exactly the rights of sql/grants.sql: every operation
// of the client works with it, and nothing beyond them is allowed; whatever it
// changes, also through another program, the server records in the history,
// which the account can read and not write.

namespace {

const QString DatabaseName = QStringLiteral("QuilletTestLeastPrivilege");
const QString Account = QStringLiteral("quillet_member");
const QString AccountHost = QStringLiteral("127.0.0.1");

// A failing QVERIFY leaves this helper but not the slot that called it, so initTestCase checks
// CURRENT_USER() right after the call.
void UseAccount(const QString& user, const QString& password)
{
    QVERIFY(CDatabaseConnector::WriteSettings(
        {QStringLiteral("127.0.0.1"), TestDatabase::Port(), DatabaseName, QString(), user, password}));
}

// Runs one statement on a fresh connection with the stored settings.
bool Runs(const QString& statement)
{
    CDatabaseConnector connector;
    // The failure callback is cleared for this connector, and a failed connection shows in the
    // result: it gives false just as a refused statement does. A caller that expects false must
    // therefore first prove that connecting works.
    connector.m_pfnConnectionFailed = nullptr;
    return connector.Connect() && connector.ExecuteSQL(statement);
}

// Field, new value and account of the newest history row of an issue, leaving out the time
// of the change (`modified` moves only when the second did).
QString NewestChange(quint32 issueId)
{
    // An issue whose history cannot be loaded and one without a matching row both give an empty
    // text, which equals none of the lines the tests expect.
    CIssueHistoryList history;
    if (!history.LoadIssueHistory(issueId))
        return QString();
    // The list is taken to start with the newest row, so the first row that is not about
    // `modified` is the answer. If the order of loading changed, this loop would return an old
    // change.
    for (int index = 0; index < history.GetSize(); ++index) {
        const CIssueHistoryItem& row = history.GetAt(index);
        if (row.m_strField != u"modified")
            return row.m_strField + u'|' + row.m_strNewValue + u'|' + row.m_strAccount;
    }
    return QString();
}

} // namespace

// The password made in initTestCase is kept for the whole run, because one test hands it to a
// separate program that does not read the client's settings.
class TestLeastPrivilege : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString problem = TestDatabase::Prepare(DatabaseName);
        if (!problem.isEmpty())
            QFAIL(qPrintable(problem));
        // The expected count ties this test to the grants file: a statement added there or removed
        // must be matched here, after checking that the tests below still cover the rights.
        QStringList grants = TestDatabase::StatementsOfFile(TestDatabase::GrantsFile());
        QCOMPARE(grants.size(), 8);
        grants.replaceInStrings(QStringLiteral("__DATABASE__"), DatabaseName);
        grants.replaceInStrings(QStringLiteral("__ACCOUNT__"), QStringLiteral("'%1'@'%2'").arg(Account, AccountHost));
        // A UUID without braces consists of hexadecimal digits and hyphens, so it needs no
        // escaping in the quoted SQL text here or in the option file written later.
        const QString password = QUuid::createUuid().toString(QUuid::WithoutBraces);
        m_Password = password;
        // An account left behind by an interrupted run would make CREATE USER fail, hence the DROP
        // first. The grants are appended last because they need the account to exist.
        QStringList statements{
            QStringLiteral("DROP USER IF EXISTS '%1'@'%2';").arg(Account, AccountHost),
            QStringLiteral("CREATE USER '%1'@'%2' IDENTIFIED BY '%3';").arg(Account, AccountHost, password)};
        statements += grants;
        // These statements must run before the settings change, since creating accounts and
        // granting rights is more than the member may do.
        QVERIFY(TestDatabase::Execute(statements));
        UseAccount(Account, password);
        // CURRENT_USER() names the account entry the server matched, not the name the client sent,
        // so this proves both the switch of settings and the host part.
        QCOMPARE(TestDatabase::QueryValue(QStringLiteral("SELECT CURRENT_USER();")), Account + u'@' + AccountHost);
    }

    void cleanupTestCase()
    {
        // The settings are rewritten first, because the DROP USER below would otherwise run as the
        // member it is meant to remove.
        TestDatabase::WriteConnectionSettings(DatabaseName);
        QVERIFY(TestDatabase::Execute(QStringLiteral("DROP USER IF EXISTS '%1'@'%2';").arg(Account, AccountHost)));
    }

    // The steps build on one another: the users stored first are named in the issue, and the
    // issue's id then links the note and the file. The issue stays in the database for the tests
    // that follow.
    void everyOperationOfTheClientWorks()
    {
        CIssueDataList issues;
        CIssueUserList& users = issues.GetUserList();
        QVERIFY(users.IdentifyCurrentUser());
        QVERIFY(users.LoadAll());
        CIssueUserItem* current = users.FindUserByID(users.GetCurrentUserID());
        QVERIFY(current);
        // The edit is made on a copy, so the list's own entry is not touched by the setter and
        // UpdateUser receives the new state separately.
        CIssueUserItem me = *current;
        me.SetEmailAddress(QStringLiteral("member@example.com"));
        QVERIFY(users.UpdateUser(me));
        CIssueUserItem colleague;
        colleague.SetFullName(QStringLiteral("Colleague"));
        QVERIFY(users.InsertUser(colleague));

        CIssueDataItem issue;
        issue.SetTitle(QStringLiteral("Stored by a member"));
        issue.SetReporter(&me);
        issue.SetResolver(&colleague);
        issue.SetConfirmer(&me);
        QVERIFY(issues.InsertItem(issue));
        // An update takes the edited issue and the state that was on display before the edit. The
        // copy must be made before SetMilestone, or the two would not differ.
        CIssueDataItem shown;
        shown.CopyFrom(issue);
        issue.SetMilestone(QStringLiteral("2.0"));
        const Result<IssueUpdate> updated = issues.UpdateItem(issue, shown);
        QVERIFY(updated);
        // A true result and the outcome are two separate checks: the outcome has to be Stored as
        // well.
        QCOMPARE(updated.Value().outcome, IssueUpdate::Stored);
        QVERIFY(issues.LoadAll());
        QCOMPARE(issues.GetSize(), 1);
        QCOMPARE(issues.GetAt(0)->GetMilestone(), QStringLiteral("2.0"));
        CIssueDataItem criteria;
        criteria.SetTitle(QStringLiteral("member"));
        QVERIFY(issues.Search(&criteria));
        QCOMPARE(issues.GetSize(), 1);
        {
            // The search reads the index (which the triggers filled with the administrator's rights).
            CDatabaseConnector db;
            // Finding one issue does not show how it was found. The text of the statement does: it
            // must name the index table, so that the search above really needed the right to read
            // it.
            QVERIFY(db.Connect());
            QVERIFY(BuildSearchStatement(db, criteria, CIssueDataList::BuildSearchClause(criteria), 100)
                        .contains(QStringLiteral("`IssueSearchGram`")));
        }
        QVERIFY(CIssueDataList::LoadBlocks(issue.m_nID));

        const QString text = QStringLiteral("A note");
        // The content is UTF-16 with its terminating zero, which utf16() guarantees: "A note" has
        // 6 units, so (6 + 1) * 2 = 14 bytes are stored.
        const QByteArray noteBytes(reinterpret_cast<const char*>(text.utf16()), (text.size() + 1) * 2);
        CIssueNoteItem note;
        note.m_nIssueID = issue.m_nID;
        note.SetAuthor(&me);
        note.m_nSize = static_cast<quint32>(noteBytes.size());
        note.SetContent(&noteBytes);
        CIssueNoteList notes;
        QVERIFY(notes.InsertIssueNote(note));
        QVERIFY(notes.LoadIssueNotes(issue.m_nID, &users));
        QCOMPARE(notes.GetSize(), 1);

        // File contents are plain bytes without a terminator: the constructor stops at the zero,
        // so the size is 13.
        const QByteArray fileBytes("file contents");
        CIssueFileItem file;
        file.m_nIssueID = issue.m_nID;
        file.SetAuthor(&me);
        file.SetFileName(QStringLiteral("a.txt"));
        file.m_nSize = static_cast<quint32>(fileBytes.size());
        file.SetContent(&fileBytes);
        CIssueFileList files;
        QVERIFY(files.InsertIssueFile(file));
        QVERIFY(files.LoadIssueFiles(issue.m_nID, &users));
        QCOMPARE(files.GetSize(), 1);
        QVERIFY(files.GetAt(0)->GetContent());
        QCOMPARE(*files.GetAt(0)->GetContent(), fileBytes);
        QVERIFY(files.DeleteIssueFile(file));
        QCOMPARE(TestDatabase::QueryValue(QStringLiteral("SELECT COUNT(*) FROM `IssueFile`;")), QStringLiteral("0"));
    }

    // The test learns just that a statement failed, not why. A row therefore has to be a statement
    // the server would carry out for an account with enough rights; a misspelled table name would
    // pass unnoticed.
    void nothingBeyondTheClientsRights_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::newRow("drop a table") << QStringLiteral("DROP TABLE `IssueNote`;");
        QTest::newRow("read the accounts") << QStringLiteral("SELECT `User` FROM `mysql`.`user`;");
        QTest::newRow("create a database") << QStringLiteral("CREATE DATABASE `QuilletTestIntruder`;");
        QTest::newRow("delete an issue") << QStringLiteral("DELETE FROM `IssueData`;");
        QTest::newRow("change a note") << QStringLiteral("UPDATE `IssueNote` SET `content` = NULL;");
        QTest::newRow("delete a user") << QStringLiteral("DELETE FROM `IssueUser`;");
        QTest::newRow("add to the search index")
            << QStringLiteral("INSERT INTO `IssueSearchGram` VALUES (1, X'00', 1);");
        QTest::newRow("empty the search index") << QStringLiteral("DELETE FROM `IssueSearchGram`;");
        QTest::newRow("change the search positions") << QStringLiteral("DELETE FROM `IssueSearchPosition`;");
        QTest::newRow("write a history row") << QStringLiteral(
            "INSERT INTO `IssueHistory` VALUES (DEFAULT, 1, 'title', '', 'forged', 'someone', NOW());");
        QTest::newRow("change a history row") << QStringLiteral("UPDATE `IssueHistory` SET `account` = 'someone';");
        QTest::newRow("delete a history row") << QStringLiteral("DELETE FROM `IssueHistory`;");
        // TRUNCATE needs the right to drop the table and not the one to delete rows, so the DELETE
        // above does not cover it.
        QTest::newRow("empty the history") << QStringLiteral("TRUNCATE TABLE `IssueHistory`;");
        QTest::newRow("remove a trigger") << QStringLiteral("DROP TRIGGER `IssueHistory_IssueData_update`;");
        QTest::newRow("grant itself more")
            << QStringLiteral("GRANT ALL ON `%1`.* TO CURRENT_USER();").arg(DatabaseName);
    }

    void nothingBeyondTheClientsRights()
    {
        QFETCH(QString, statement);
        // This harmless statement shows that the account can connect, so that the false expected
        // below comes from the statement itself.
        QVERIFY(Runs(QStringLiteral("SELECT 1;")));
        // The count and the highest id together reveal rows added or removed. COALESCE turns the
        // NULL of an empty table into 0, giving "0 0" instead of no text at all.
        const QString historyBefore = TestDatabase::QueryValue(
            QStringLiteral("SELECT CONCAT(COUNT(*), ' ', COALESCE(MAX(`id`), 0)) FROM `IssueHistory`;"));
        QVERIFY2(!Runs(statement), qPrintable(statement));
        QCOMPARE(TestDatabase::QueryValue(
                     QStringLiteral("SELECT CONCAT(COUNT(*), ' ', COALESCE(MAX(`id`), 0)) FROM `IssueHistory`;")),
                 historyBefore);
    }

    void theClientsChangesAreRecordedWithTheAccount()
    {
        CIssueDataList issues;
        QVERIFY(issues.LoadAll());
        QVERIFY(issues.GetSize() > 0);
        // This refers to an entry inside the list, so the edit is made on a copy and the entry
        // still holds the old title for the comparison.
        const CIssueDataItem& shown = *issues.GetAt(0);
        CIssueDataItem changed;
        changed.CopyFrom(shown);
        changed.SetTitle(QStringLiteral("Renamed by a member"));
        QVERIFY(ModelFixtures::UpdateStored(issues, changed, shown));
        QCOMPARE(NewestChange(changed.m_nID),
                 QStringLiteral("title|Renamed by a member|%1@%2").arg(Account, AccountHost));
    }

    // A member who bypasses the client, with the plain mariadb client and the account's password.
    void anUpdateThroughAnotherProgramIsRecordedToo()
    {
        // The issue starts with status 2, so setting it to 6 below is a real change that has to
        // leave a history row.
        QVERIFY(IssueRows::AddIssue({.title = QStringLiteral("Changed elsewhere"), .status = 2}));
        const QString id = TestDatabase::QueryValue(QStringLiteral("SELECT MAX(`id`) FROM `IssueData`;"));
        // The password goes through a file only its owner reads, not the command line.
        QTemporaryDir folder;
        QFile options(folder.filePath(QStringLiteral("client.cnf")));
        QVERIFY(options.open(QIODevice::WriteOnly));
        // The permissions are narrowed while the file is still empty, before the password is
        // written to it.
        QVERIFY(options.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        options.write(QStringLiteral("[client]\nhost=127.0.0.1\nport=%1\nuser=%2\npassword=%3\n")
                          .arg(TestDatabase::Port(), Account, m_Password)
                          .toUtf8());
        // Closing writes out what is still buffered; the other program would otherwise read an
        // incomplete file.
        options.close();
        QProcess client;
        // The mariadb client accepts --defaults-file only as its first argument, so the order of
        // this list matters.
        client.start(QStringLiteral("mariadb"),
                     {QStringLiteral("--defaults-file=") + options.fileName(), DatabaseName, QStringLiteral("-e"),
                      QStringLiteral("UPDATE `IssueData` SET `status` = 6 WHERE `id` = %1;").arg(id)});
        // This is also false when the program could not be started, for example because it is not
        // installed.
        QVERIFY(client.waitForFinished(WaitLimits::Milliseconds(WaitLimits::Process)));
        QVERIFY2(client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0,
                 client.readAllStandardError().constData());
        QCOMPARE(NewestChange(id.toUInt()), QStringLiteral("status|6|%1@%2").arg(Account, AccountHost));
    }

private:
    QString m_Password;
};

QTEST_GUILESS_MAIN(TestLeastPrivilege)
#include "tst_leastprivilege.moc"
