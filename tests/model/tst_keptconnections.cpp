#include "support/CuttingProxy.h"
#include "support/IssueRows.h"
#include "support/ModelFixtures.h"
#include "support/TestDatabase.h"

#include "db/ConnectionCache.h"
#include "db/DatabaseConnector.h"
#include "db/ProfileStore.h"
#include "model/IssueDataList.h"
#include "model/IssueFileList.h"
#include "model/IssueNoteList.h"
#include "model/IssueUserList.h"
#include "model/NoteContent.h"

#include <QTest>

// Data operations go on with the connection the last one left open. A kept
// connection that the server closed meanwhile (its idle limit, a restart) is found
// out by the first statement on it: a read is run again on a new connection without
// the user seeing it, a write that could not be sent is sent there once, and one
// whose fate is unknown keeps the rules of a lost answer. The user hears of it only
// when no new connection helps.

namespace {

const QString DatabaseName = QStringLiteral("QuilletTestKeptConnections");

// Points the settings at proxy alone.
void UseProxy(const CuttingProxy& proxy)
{
    QVERIFY(WriteProfileString(Profile::Section, QStringLiteral("hostname"), QStringLiteral("127.0.0.1")));
    QVERIFY(WriteProfileString(Profile::Section, QStringLiteral("hostport"), proxy.Port()));
}

QString StoredEmail(quint32 userId)
{
    return TestDatabase::QueryValue(QStringLiteral("SELECT `emailaddr` FROM `IssueUser` WHERE `id` = %1;").arg(userId));
}

} // namespace

class TestKeptConnections : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_TEST_DATABASE(TestDatabase::Prepare(DatabaseName)); }

    void init()
    {
        TestDatabase::WriteConnectionSettings(DatabaseName);
        QVERIFY(TestDatabase::Reset());
        QVERIFY(IssueRows::AddUsers({QStringLiteral("Ada"), QStringLiteral("Bob")}));
        QVERIFY(IssueRows::AddIssue({.title = "Kept", .reporter = 1, .resolver = 1, .confirmer = 2}));
        QVERIFY(IssueRows::AddNote(1, 1, QStringLiteral("2026-01-01 12:00:00"), QStringLiteral("first")));
        QVERIFY(IssueRows::AddNote(1, 2, QStringLiteral("2026-01-02 12:00:00"), QStringLiteral("second")));
        // Each test starts without a kept connection.
        ConnectionCache::CloseAll();
    }

    void operationsGoOnWithOneConnectionUntilASettingChanges()
    {
        CuttingProxy proxy(TestDatabase::Port());
        QVERIFY(proxy.IsListening());
        UseProxy(proxy);
        CIssueDataList issues;
        QVERIFY(issues.LoadAll());
        CIssueNoteList notes;
        QVERIFY(notes.LoadIssueNotes(1, &issues.GetUserList()));
        CIssueUserItem ada = *issues.GetUserList().FindUserByID(1);
        ada.SetEmailAddress(QStringLiteral("ada@example.org"));
        QVERIFY(issues.GetUserList().UpdateUser(ada));
        QCOMPARE(issues.GetSize(), 1);
        QCOMPARE(notes.GetSize(), 2);
        QCOMPARE(proxy.Connections(), 1);
        QCOMPARE(ConnectionCache::Size(), 1);

        // The next operation uses the changed setting; the connection of the old one goes.
        CuttingProxy changed(TestDatabase::Port());
        QVERIFY(changed.IsListening());
        UseProxy(changed);
        QVERIFY(issues.LoadAll());
        QCOMPARE(issues.GetSize(), 1);
        QCOMPARE(changed.Connections(), 1);
        QCOMPARE(proxy.Connections(), 1);
        QCOMPARE(ConnectionCache::Size(), 1);
    }

    void connectionClosedByTheServerWhileIdle_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("read of the issues") << "read";
        QTest::newRow("update of a user") << "update";
        QTest::newRow("insert of a note") << "insert";
    }

    // The server closes connections idle for 2 s (wait_timeout = 2): the next operation
    // takes one that is closed already, and still does its work, once.
    void connectionClosedByTheServerWhileIdle()
    {
        QFETCH(QString, operation);
        CIssueUserList users;
        QVERIFY(users.LoadAll());
        {
            // The connection the read left.
            CDatabaseConnector db;
            QVERIFY(db.Connect());
            QVERIFY(db.ExecuteSQL(QStringLiteral("SET SESSION wait_timeout = 2;")));
        }
        QCOMPARE(ConnectionCache::Size(), 1);
        QTest::qWait(3000);

        if (operation == u"read") {
            CIssueDataList issues;
            QVERIFY(issues.LoadAll());
            QVERIFY2(issues.LastError().IsEmpty(), qPrintable(issues.LastError().Details()));
            QCOMPARE(issues.GetSize(), 1);
            QCOMPARE(issues.GetUserList().FindUserByID(2)->GetFullName(), QStringLiteral("Bob"));
        } else if (operation == u"update") {
            CIssueUserItem bob;
            bob.m_nID = 2;
            bob.SetFullName(QStringLiteral("Bob"));
            bob.SetEmailAddress(QStringLiteral("bob@example.org"));
            QVERIFY2(users.UpdateUser(bob), qPrintable(users.LastError().Details()));
            QCOMPARE(StoredEmail(2), QStringLiteral("bob@example.org"));
        } else {
            const QByteArray content = NoteContentFromText(QStringLiteral("after the idle limit"));
            CIssueNoteItem note = ModelFixtures::NoteOf(1, users.FindUserByID(1), content);
            CIssueNoteList notes;
            const Result<> stored = notes.InsertIssueNote(note);
            QVERIFY2(stored, qPrintable(stored.Error().Details()));
            QCOMPARE(IssueRows::Count(QStringLiteral("IssueNote")), 3);
        }
    }

    // The server restarts between two clicks: the second click reads on a new connection, unseen.
    void serverRestartsBetweenTwoClicks()
    {
        CuttingProxy proxy(TestDatabase::Port());
        QVERIFY(proxy.IsListening());
        UseProxy(proxy);
        CIssueUserList users;
        QVERIFY(users.LoadAll());
        CIssueNoteList notes;
        QVERIFY(notes.LoadIssueNotes(1, &users));
        proxy.CutAll();
        QTest::qWait(300);

        CIssueFileList files;
        QVERIFY(files.LoadIssueFiles(1, &users));
        const Result<> loaded = notes.LoadIssueNotes(1, &users);
        QVERIFY2(loaded, qPrintable(loaded.Error().Details()));
        QVERIFY(CIssueDataList::LoadBlocks(1));
        QVERIFY(files.LastError().IsEmpty());
        QCOMPARE(notes.GetSize(), 2);
        QCOMPARE(proxy.Connections(), 2);
    }

    // A store after the restart goes by the rules of a lost answer: it is stored once or
    // reported as not stored, and the next try stores it once.
    void storeAfterARestartIsNeverStoredTwice()
    {
        CuttingProxy proxy(TestDatabase::Port());
        QVERIFY(proxy.IsListening());
        UseProxy(proxy);
        CIssueUserList users;
        QVERIFY(users.LoadAll());
        proxy.CutAll();
        QTest::qWait(300);

        const QByteArray content = NoteContentFromText(QStringLiteral("after the restart"));
        CIssueNoteItem note = ModelFixtures::NoteOf(1, users.FindUserByID(1), content);
        CIssueNoteList notes;
        if (notes.InsertIssueNote(note)) {
            QCOMPARE(IssueRows::Count(QStringLiteral("IssueNote")), 3);
            return;
        }
        QCOMPARE(IssueRows::Count(QStringLiteral("IssueNote")), 2);
        QVERIFY(notes.InsertIssueNote(note));
        QCOMPARE(IssueRows::Count(QStringLiteral("IssueNote")), 3);
    }

    void unpluggedDuringAClick_data()
    {
        QTest::addColumn<int>("cut");
        QTest::addColumn<int>("notesRead");
        QTest::addColumn<bool>("reasonGiven");
        QTest::newRow("the server takes new connections: read again, unseen")
            << int(CuttingProxy::Cut::BeforeStatement) << 2 << false;
        QTest::newRow("no server answers any more: the reason is given")
            << int(CuttingProxy::Cut::AfterAnswerThenGone) << 0 << true;
    }

    // The connection goes while the click reads the notes on a kept connection.
    void unpluggedDuringAClick()
    {
        QFETCH(int, cut);
        QFETCH(int, notesRead);
        QFETCH(bool, reasonGiven);
        CuttingProxy proxy(TestDatabase::Port());
        QVERIFY(proxy.IsListening());
        UseProxy(proxy);
        CIssueUserList users;
        QVERIFY(users.LoadAll());
        proxy.CutAt("FROM `IssueNote`", CuttingProxy::Cut(cut));

        CIssueNoteList notes;
        const Result<> loaded = notes.LoadIssueNotes(1, &users);
        QCOMPARE(proxy.Cuts(), 1);
        QCOMPARE(notes.GetSize(), notesRead);
        QCOMPARE(!loaded.Error().IsEmpty(), reasonGiven);
    }
};

QTEST_GUILESS_MAIN(TestKeptConnections)
#include "tst_keptconnections.moc"
