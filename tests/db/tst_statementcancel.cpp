#include "support/IssueRows.h"
#include "support/ModelFixtures.h"
#include "support/TestDatabase.h"
#include "support/WaitLimits.h"

#include "db/DatabaseConnector.h"
#include "db/DatabaseRecordset.h"
#include "db/SqlEncoding.h"
#include "db/StatementCancel.h"
#include "model/IssueFileList.h"
#include "model/IssueUserList.h"

#include <QScopeGuard>
#include <QTest>

#include <atomic>
#include <thread>

// A data operation on a thread of its own, stopped from another thread: the
// statement running is stopped by the driver, later ones do not run, and a
// cancelled attachment store leaves no row.
class TestStatementCancel : public QObject {
    Q_OBJECT

    CIssueUserList m_users;
    CIssueUserItem m_author;

private slots:
    void initTestCase()
    {
        const QString problem = TestDatabase::Prepare(QStringLiteral("QuilletStatementCancel"));
        if (!problem.isEmpty())
            QFAIL(qPrintable(problem));
    }

    void init()
    {
        QVERIFY(TestDatabase::Reset());
        m_author = ModelFixtures::StoreAuthor(m_users);
    }

    // Interrupted, SLEEP answers 1 (uninterrupted, 0 after its time) or the statement fails; a
    // statement over rows fails, and is read and freed only once the cancel returned.
    void cancelStopsTheRunningStatement_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<bool>("mayAnswer");
        QTest::newRow("sleep") << QStringLiteral("SELECT SLEEP(60)") << true;
        QTest::newRow("rows") << QStringLiteral("SELECT COUNT(*) FROM `IssueUser` WHERE SLEEP(60) = 0") << false;
    }

    void cancelStopsTheRunningStatement()
    {
        QFETCH(QString, statement);
        QFETCH(bool, mayAnswer);
        CCancelToken token;
        std::atomic<bool> opened = false;
        std::atomic<bool> finished = false;
        quint32 interrupted = 0;
        std::thread operation([&] {
            const CancelScope scope(&token);
            CDatabaseConnector db;
            if (db.Connect()) {
                CDatabaseRecordset reader(db.GetConnectionHandle());
                opened = reader.Open(statement + u';') && !reader.IsEOF() && reader.GetFieldValue(1, interrupted);
            }
            finished = true;
        });
        // Whatever fails below, the statement is ended on the server, so the thread ends within seconds.
        const auto endTheSleep = qScopeGuard([&] {
            if (!finished) {
                const QString id = TestDatabase::QueryValue(
                    QStringLiteral("SELECT `ID` FROM information_schema.PROCESSLIST WHERE `INFO` = '%1';")
                        .arg(EscapeSQLString(statement)));
                if (!id.isEmpty())
                    TestDatabase::Execute(QStringLiteral("KILL QUERY %1;").arg(id));
            }
            operation.join();
        });
        // The statement runs once the server lists it.
        QTRY_VERIFY_WITH_TIMEOUT(
            TestDatabase::QueryValue(
                QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE INFO = '%1';")
                    .arg(EscapeSQLString(statement))) == u"1",
            WaitLimits::Milliseconds(WaitLimits::Process));
        token.Cancel();
        QVERIFY2(QTest::qWaitFor([&] { return finished.load(); }, WaitLimits::Milliseconds(WaitLimits::Window)),
                 qPrintable(QStringLiteral("the cancelled statement still ran after ") +
                            WaitLimits::Text(WaitLimits::Window)));
        QVERIFY(token.IsCancelled());
        QVERIFY(!opened || (mayAnswer && interrupted == 1));
    }

    void statementsAfterTheCancelDoNotRun_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("not cancelled") << false;
        QTest::newRow("cancelled") << true;
    }

    void statementsAfterTheCancelDoNotRun()
    {
        QFETCH(bool, cancelled);
        CCancelToken token;
        if (cancelled)
            token.Cancel();
        bool executed = false;
        bool read = false;
        std::thread operation([&] {
            const CancelScope scope(&token);
            CDatabaseConnector db;
            if (!db.Connect())
                return;
            executed = db.ExecuteSQL(QStringLiteral("INSERT INTO `IssueUser` VALUES (DEFAULT, 'Late', '', 0);"));
            CDatabaseRecordset reader(db.GetConnectionHandle());
            read = reader.Open(QStringLiteral("SELECT 1;"));
        });
        operation.join();
        QCOMPARE(executed, !cancelled);
        QCOMPARE(read, !cancelled);
        QCOMPARE(IssueRows::Count(QStringLiteral("IssueUser")) == 2, !cancelled);
    }

    // Cancelled at once, while the statement travels, or after the row was stored:
    // in every case the store reports failure and no row stays.
    void cancelledStoreLeavesNoRow_data()
    {
        QTest::addColumn<int>("cancelAfterMilliseconds");
        QTest::newRow("at once") << 0;
        QTest::newRow("soon") << 20;
        QTest::newRow("later") << 200;
    }

    void cancelledStoreLeavesNoRow()
    {
        QFETCH(int, cancelAfterMilliseconds);
        const QByteArray content(8 * 1024 * 1024, 'q');
        CIssueFileItem file;
        file.m_nIssueID = 7;
        file.SetAuthor(&m_author);
        file.SetFileName(QStringLiteral("big.bin"));
        file.m_nSize = static_cast<quint32>(content.size());
        file.SetContent(&content);
        CIssueFileList list;
        CCancelToken token;
        std::atomic<bool> stored = true;
        std::atomic<bool> finished = false;
        std::thread operation([&] {
            const CancelScope scope(&token);
            stored = bool(list.InsertIssueFile(file));
            finished = true;
        });
        QTest::qWait(cancelAfterMilliseconds);
        const bool cancelledInTime = !finished;
        token.Cancel();
        operation.join();
        if (!cancelledInTime) {
            // Too late to cancel: the store ran to its end.
            QVERIFY(stored);
            QCOMPARE(IssueRows::Count(QStringLiteral("IssueFile")), 1);
            return;
        }
        QVERIFY(!stored);
        QCOMPARE(list.GetSize(), 0);
        QCOMPARE(file.m_nID, 0u);
        QCOMPARE(IssueRows::Count(QStringLiteral("IssueFile")), 0);
    }
};

QTEST_GUILESS_MAIN(TestStatementCancel)

#include "tst_statementcancel.moc"
