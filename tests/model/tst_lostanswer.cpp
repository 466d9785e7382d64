#include "support/CuttingProxy.h"
#include "support/IssueRows.h"
#include "support/TestDatabase.h"

#include "db/DatabaseConnector.h"
#include "db/ProfileStore.h"
#include "model/IssueDataList.h"

#include <QTest>

// The connection to the server is cut while a row is being stored: before the
// INSERT reached the server, or after the server stored the row and answered,
// the answer lost. The model finds out on its next connection which of the two
// happened: a row that was stored counts as stored (with its id, never stored a
// second time), one that was not is reported as not stored.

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

} // namespace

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

        const int before = int(CuttingProxy::Cut::BeforeStatement);
        const int after = int(CuttingProxy::Cut::AfterAnswer);
        // A file's INSERT is prepared and then executed with its bytes: its answer is lost
        // when the connection goes before the new id is read back.
        const QByteArray idReadBack("LAST_INSERT_ID()");
        QTest::newRow("issue, statement lost")
            << "IssueData" << QByteArray("INSERT INTO `IssueData`") << before << false << "1";
        QTest::newRow("issue, answer lost")
            << "IssueData" << QByteArray("INSERT INTO `IssueData`") << after << true << "2";
        QTest::newRow("issue, id lost") << "IssueData" << idReadBack << before << true << "2";
        QTest::newRow("note, statement lost")
            << "IssueNote" << QByteArray("INSERT INTO `IssueNote`") << before << false << "0";
        QTest::newRow("note, answer lost")
            << "IssueNote" << QByteArray("INSERT INTO `IssueNote`") << after << true << "1";
        QTest::newRow("file, statement lost")
            << "IssueFile" << QByteArray("INSERT INTO `IssueFile`") << before << false << "0";
        QTest::newRow("file, id lost") << "IssueFile" << idReadBack << before << true << "1";
    }

    void storeCut()
    {
        QFETCH(QString, table);
        QFETCH(QByteArray, marker);
        QFETCH(int, cut);
        QFETCH(bool, stored);
        QFETCH(QString, rows);

        CIssueUserList users;
        QVERIFY(users.LoadAll());
        const CIssueUserItem* ada = users.FindUserByID(1);
        QVERIFY(ada);

        // The test server is also listed, under a name no connection of this process used
        // before, so that the proxy is the first server tried.
        CuttingProxy proxy(TestDatabase::Port());
        QVERIFY(proxy.IsListening());
        QVERIFY(WriteProfileString(Profile::Section, QStringLiteral("hostname"),
                                   QStringLiteral("127.0.0.1:%1,127.1:%2").arg(proxy.Port(), TestDatabase::Port())));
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
            CIssueNoteItem note;
            note.m_nIssueID = 1;
            note.SetAuthor(ada);
            note.m_nSize = static_cast<quint32>(bytes.size());
            note.SetContent(&bytes);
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
