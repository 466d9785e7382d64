#include "support/TestDatabase.h"

#include "db/DatabaseConnector.h"
#include "model/IssueDataList.h"
#include "model/IssueSearchIndex.h"

#include <QTest>
#include <QUuid>

// A member's account with exactly the rights of sql/grants.sql: every operation
// of the client works with it, and nothing beyond them is allowed.

namespace {

const QString DatabaseName = QStringLiteral("QuilletTestLeastPrivilege");
const QString Account = QStringLiteral("quillet_member");
const QString AccountHost = QStringLiteral("127.0.0.1");

void UseAccount(const QString& user, const QString& password)
{
    QVERIFY(CDatabaseConnector::WriteSettings(
        {QStringLiteral("127.0.0.1"), TestDatabase::Port(), DatabaseName, QString(), user, password}));
}

// Runs one statement on a fresh connection with the stored settings.
bool Runs(const QString& statement)
{
    CDatabaseConnector connector;
    connector.m_pfnConnectionFailed = nullptr;
    return connector.Connect() && connector.ExecuteSQL(statement);
}

} // namespace

class TestLeastPrivilege : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString problem = TestDatabase::Prepare(DatabaseName);
        if (!problem.isEmpty())
            QFAIL(qPrintable(problem));
        QStringList grants = TestDatabase::StatementsOfFile(TestDatabase::GrantsFile());
        QCOMPARE(grants.size(), 7);
        grants.replaceInStrings(QStringLiteral("__DATABASE__"), DatabaseName);
        grants.replaceInStrings(QStringLiteral("__ACCOUNT__"), QStringLiteral("'%1'@'%2'").arg(Account, AccountHost));
        const QString password = QUuid::createUuid().toString(QUuid::WithoutBraces);
        QStringList statements{
            QStringLiteral("DROP USER IF EXISTS '%1'@'%2';").arg(Account, AccountHost),
            QStringLiteral("CREATE USER '%1'@'%2' IDENTIFIED BY '%3';").arg(Account, AccountHost, password)};
        statements += grants;
        QVERIFY(TestDatabase::Execute(statements));
        UseAccount(Account, password);
        QCOMPARE(TestDatabase::QueryValue(QStringLiteral("SELECT CURRENT_USER();")), Account + u'@' + AccountHost);
    }

    void cleanupTestCase()
    {
        TestDatabase::WriteConnectionSettings(DatabaseName);
        QVERIFY(TestDatabase::Execute(QStringLiteral("DROP USER IF EXISTS '%1'@'%2';").arg(Account, AccountHost)));
    }

    void everyOperationOfTheClientWorks()
    {
        CIssueDataList issues;
        CIssueUserList& users = issues.GetUserList();
        QVERIFY(users.IdentifyCurrentUser());
        QVERIFY(users.LoadAll());
        CIssueUserItem* current = users.FindUserByID(users.GetCurrentUserID());
        QVERIFY(current);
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
        CIssueDataItem shown;
        shown.CopyFrom(issue);
        issue.SetMilestone(QStringLiteral("2.0"));
        const Result<IssueUpdate> updated = issues.UpdateItem(issue, shown);
        QVERIFY(updated);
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
            QVERIFY(db.Connect());
            QVERIFY(BuildSearchStatement(db, criteria, CIssueDataList::BuildSearchClause(criteria), 100)
                        .contains(QStringLiteral("`IssueSearchGram`")));
        }
        QVERIFY(CIssueDataList::LoadBlocks(issue.m_nID));

        const QString text = QStringLiteral("A note");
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
        QTest::newRow("grant itself more")
            << QStringLiteral("GRANT ALL ON `%1`.* TO CURRENT_USER();").arg(DatabaseName);
    }

    void nothingBeyondTheClientsRights()
    {
        QFETCH(QString, statement);
        QVERIFY(Runs(QStringLiteral("SELECT 1;")));
        QVERIFY2(!Runs(statement), qPrintable(statement));
    }
};

QTEST_GUILESS_MAIN(TestLeastPrivilege)
#include "tst_leastprivilege.moc"
