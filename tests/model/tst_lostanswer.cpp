#include "support/CuttingProxy.h"
#include "support/IssueRows.h"
#include "support/ModelFixtures.h"
#include "support/TestDatabase.h"

#include "db/DatabaseConnector.h"
#include "db/ProfileStore.h"
#include "model/IssueDataList.h"

#include <QTest>

// The connection to the server is cut while a row is being stored: before the
// INSERT reached the server, or after the server stored the row and answered,
// the answer lost. The model finds out on its next connection which of the two
// happened: a row that was stored counts as stored (with its id, never stored a
// second time), one that was not is reported as not stored. The same holds when
// the store goes on with a connection that an earlier operation left open.

namespace {

const QString DatabaseName = QStringLiteral("QuilletTestLostAnswer");

QString Count(const char* table)
{
    return TestDatabase::QueryValue(QStringLiteral("SELECT COUNT(*) FROM `%1`;").arg(QString::fromLatin1(table)));
}

QString LastId(const char* table)
{
    return TestDatabase::QueryValue(QStringLiteral("SELECT MAX(`id`) FROM `%1`;").arg(QString::fromLatin1(table)));
}

// Loads the issues; changed becomes a copy of issue 1 with another title.
bool LoadWithChangedTitle(CIssueDataList& issues, const QString& title, CIssueDataItem& changed)
{
    if (!issues.LoadAll() || !issues.FindItem(1))
        return false;
    changed.CopyFrom(*issues.FindItem(1));
    changed.SetTitle(title);
    return true;
}

} // namespace

// What became of an update, as a number: its outcome, or Failed.
constexpr int Failed = -1;
int OutcomeOf(const Result<IssueUpdate>& updated)
{
    return updated ? int(updated.Value().outcome) : Failed;
}

class TestLostAnswer : public QObject {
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
        TestDatabase::WriteConnectionSettings(DatabaseName);
        QVERIFY(TestDatabase::Reset());
        QVERIFY(IssueRows::AddUsers({QStringLiteral("Ada")}));
        QVERIFY(IssueRows::AddIssue({.title = "Present", .reporter = 1, .resolver = 1, .confirmer = 1}));
    }

    void storeCut_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QByteArray>("marker");
        QTest::addColumn<int>("cut");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<bool>("kept");

        const int before = int(CuttingProxy::Cut::BeforeStatement);
        const int after = int(CuttingProxy::Cut::AfterAnswer);
        // A file's INSERT is prepared and then executed with its bytes: its answer is lost
        // when the connection goes before the new id is read back.
        const QByteArray idReadBack("LAST_INSERT_ID()");
        struct Row {
            const char* name;
            const char* table;
            QByteArray marker;
            int cut;
            bool stored;
            const char* rows;
        };
        const QByteArray issueInsert("INSERT INTO `IssueData`");
        const QByteArray noteInsert("INSERT INTO `IssueNote`");
        const QByteArray fileInsert("INSERT INTO `IssueFile`");
        const Row cuts[] = {
            {"issue, statement lost", "IssueData", issueInsert, before, false, "1"},
            {"issue, answer lost", "IssueData", issueInsert, after, true, "2"},
            {"issue, id lost", "IssueData", idReadBack, before, true, "2"},
            {"note, statement lost", "IssueNote", noteInsert, before, false, "0"},
            {"note, answer lost", "IssueNote", noteInsert, after, true, "1"},
            {"file, statement lost", "IssueFile", fileInsert, before, false, "0"},
            {"file, id lost", "IssueFile", idReadBack, before, true, "1"},
        };
        for (const bool kept : {false, true}) {
            for (const Row& row : cuts) {
                QTest::addRow("%s%s", row.name, kept ? ", kept connection" : "")
                    << row.table << row.marker << row.cut << row.stored << row.rows << kept;
            }
        }
    }

    void storeCut()
    {
        QFETCH(QString, table);
        QFETCH(QByteArray, marker);
        QFETCH(int, cut);
        QFETCH(bool, stored);
        QFETCH(QString, rows);
        QFETCH(bool, kept);

        CIssueUserList users;
        QVERIFY(users.LoadAll());
        const CIssueUserItem* ada = users.FindUserByID(1);
        QVERIFY(ada);

        // The test server is also listed, under a name no connection of this process used
        // before, so that the proxy is the first server tried.
        CuttingProxy proxy(TestDatabase::Port());
        QVERIFY(proxy.IsListening());
        QVERIFY(
            WriteProfileString(Profile::Section, QStringLiteral("hostname"),
                               QStringLiteral("127.0.0.1:%1,127.0.0.01:%2").arg(proxy.Port(), TestDatabase::Port())));
        // An operation before the store leaves its connection for it.
        if (kept)
            QVERIFY(CIssueUserList().LoadAll());
        proxy.CutAt(marker, CuttingProxy::Cut(cut));

        quint32 id = 0;
        bool reported = false;
        const QByteArray bytes("contents of the row");
        if (table == u"IssueData") {
            CIssueDataList issues;
            CIssueDataItem issue;
            issue.SetTitle(QStringLiteral("Stored while the server died"));
            issue.SetReporter(ada);
            issue.SetResolver(ada);
            issue.SetConfirmer(ada);
            reported = bool(issues.InsertItem(issue));
            id = issue.m_nID;
        } else if (table == u"IssueNote") {
            CIssueNoteItem note = ModelFixtures::NoteOf(1, ada, bytes);
            CIssueNoteList notes;
            reported = bool(notes.InsertIssueNote(note));
            id = note.m_nID;
        } else {
            CIssueFileItem file;
            file.m_nIssueID = 1;
            file.SetAuthor(ada);
            file.SetFileName(QStringLiteral("cut.bin"));
            file.m_nSize = static_cast<quint32>(bytes.size());
            file.SetContent(&bytes);
            CIssueFileList files;
            reported = files.InsertIssueFile(file);
            id = file.m_nID;
        }
        QCOMPARE(proxy.Cuts(), 1);
        QCOMPARE(reported, stored);
        TestDatabase::WriteConnectionSettings(DatabaseName);
        QCOMPARE(Count(table.toLatin1().constData()), rows);
        if (stored)
            QCOMPARE(QString::number(id), LastId(table.toLatin1().constData()));
        else
            QCOMPARE(id, 0u);
    }

    // The connection is cut around the Update of issue 1: what the row holds then is the verdict.
    void updateCut_data()
    {
        QTest::addColumn<int>("cut");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("title");
        QTest::newRow("statement lost") << int(CuttingProxy::Cut::BeforeStatement) << Failed << "Present";
        QTest::newRow("answer lost") << int(CuttingProxy::Cut::AfterAnswer) << int(IssueUpdate::Stored)
                                     << "Changed while the server died";
    }

    void updateCut()
    {
        QFETCH(int, cut);
        QFETCH(int, outcome);
        QFETCH(QString, title);
        CIssueDataList issues;
        CIssueDataItem changed;
        QVERIFY(LoadWithChangedTitle(issues, QStringLiteral("Changed while the server died"), changed));
        const CIssueDataItem* shown = issues.FindItem(1);

        CuttingProxy proxy(TestDatabase::Port());
        QVERIFY(proxy.IsListening());
        QVERIFY(WriteProfileString(Profile::Section, QStringLiteral("hostname"),
                                   QStringLiteral("127.0.0.1:%1,127.0.0.01:%2").arg(proxy.Port(), TestDatabase::Port())));
        proxy.CutAt("UPDATE `IssueData`", CuttingProxy::Cut(cut));
        const Result<IssueUpdate> result = issues.UpdateItem(changed, *shown);
        QCOMPARE(proxy.Cuts(), 1);
        QCOMPARE(OutcomeOf(result), outcome);
        if (result)
            QVERIFY(!result.Value().stored);
        else
            QVERIFY(result.Error().IsConnectionLost());
        TestDatabase::WriteConnectionSettings(DatabaseName);
        QCOMPARE(TestDatabase::QueryValue(QStringLiteral("SELECT `title` FROM `IssueData` WHERE `id` = 1;")), title);
    }

    // The answer to a committed Update is lost and no server answers: not stored, as far as the
    // user can be told. Stored again once a server answers, it is the user's own change that the
    // row holds, not someone else's: stored, no collision.
    void updateStoredAgainAfterItsAnswerWasLost()
    {
        CIssueDataList issues;
        CIssueDataItem changed;
        QVERIFY(LoadWithChangedTitle(issues, QStringLiteral("Changed while every server died"), changed));
        const CIssueDataItem* shown = issues.FindItem(1);
        {
            CuttingProxy proxy(TestDatabase::Port());
            QVERIFY(proxy.IsListening());
            QVERIFY(WriteProfileString(Profile::Section, QStringLiteral("hostname"),
                                       QStringLiteral("127.0.0.1:") + proxy.Port()));
            proxy.CutAt("UPDATE `IssueData`", CuttingProxy::Cut::AfterAnswerThenGone);
            const Result<IssueUpdate> lost = issues.UpdateItem(changed, *shown);
            QCOMPARE(proxy.Cuts(), 1);
            QCOMPARE(OutcomeOf(lost), Failed);
        }
        TestDatabase::WriteConnectionSettings(DatabaseName);
        const Result<IssueUpdate> again = issues.UpdateItem(changed, *shown);
        QCOMPARE(OutcomeOf(again), int(IssueUpdate::Stored));
        QVERIFY(!again.Value().stored);
        QCOMPARE(issues.FindItem(1)->GetTitle(), changed.GetTitle());
    }

    // The answer is lost and no server answers afterwards: the outcome stays unknown and
    // says so; the next store of the same issue, once a server answers, finds the row
    // instead of storing it a second time.
    void unknownOutcomeIsAskedBeforeStoringAgain()
    {
        CIssueUserList users;
        QVERIFY(users.LoadAll());
        const CIssueUserItem* ada = users.FindUserByID(1);
        QVERIFY(ada);
        CuttingProxy proxy(TestDatabase::Port());
        QVERIFY(proxy.IsListening());
        QVERIFY(WriteProfileString(Profile::Section, QStringLiteral("hostname"),
                                   QStringLiteral("127.0.0.1:") + proxy.Port()));
        proxy.CutAt("INSERT INTO `IssueData`", CuttingProxy::Cut::AfterAnswerThenGone);

        CIssueDataItem issue;
        issue.SetTitle(QStringLiteral("Stored while every server died"));
        issue.SetReporter(ada);
        issue.SetResolver(ada);
        issue.SetConfirmer(ada);
        CIssueDataList issues;
        const Result<> lost = issues.InsertItem(issue);
        QVERIFY(!lost);
        QVERIFY(lost.OutcomeUnknown());
        QCOMPARE(proxy.Cuts(), 1);
        TestDatabase::WriteConnectionSettings(DatabaseName);
        QCOMPARE(Count("IssueData"), QStringLiteral("2"));

        const Result<> stored = issues.InsertItem(issue);
        QVERIFY(stored);
        QVERIFY(!stored.OutcomeUnknown());
        QCOMPARE(Count("IssueData"), QStringLiteral("2"));
        QCOMPARE(QString::number(issue.m_nID), LastId("IssueData"));
    }
};

QTEST_GUILESS_MAIN(TestLostAnswer)
#include "tst_lostanswer.moc"
