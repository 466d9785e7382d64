#include "support/IssueRows.h"
#include "support/TestDatabase.h"
#include "support/WaitLimits.h"

#include "model/ChangePoller.h"
#include "model/IssueDataList.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

// Two clients: one watches the change feed, the other changes issues. A change
// reaches the watcher within the poll's interval and one second, with the fields
// and the account; its own changes, and anything while it is paused, do not.

namespace {

const QString DatabaseName = QStringLiteral("QuilletTestChangePoller");
constexpr int IntervalMs = 1000;
// The longest a change may take to arrive.
constexpr int ArrivalMs = IntervalMs + 1000;

// The other client: changes the status of the issue through the model, as a window does.
void ChangeStatus(quint32 issueId, quint32 status)
{
    CIssueDataList other;
    QVERIFY(other.LoadAll());
    CIssueDataItem shown;
    shown.CopyFrom(*other.FindItem(issueId));
    CIssueDataItem changed;
    changed.CopyFrom(shown);
    changed.m_nStatus = status;
    QCOMPARE(other.UpdateItem(changed, shown).outcome, IssueUpdateResult::Stored);
}

// "issue:field" of every change found, in order.
QStringList Found(const QSignalSpy& spy)
{
    QStringList found;
    for (const QList<QVariant>& signal : spy) {
        for (const IssueChange& change : signal.at(0).value<QList<IssueChange>>())
            found << QStringLiteral("%1:%2").arg(change.issueId).arg(change.field);
    }
    return found;
}

} // namespace

class TestChangePoller : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_TEST_DATABASE(TestDatabase::Prepare(DatabaseName)); }

    void init()
    {
        QVERIFY(TestDatabase::Reset());
        QVERIFY(IssueRows::AddIssue({.title = QStringLiteral("One"), .status = 2}));
        QVERIFY(IssueRows::AddIssue({.title = QStringLiteral("Two"), .status = 2}));
    }

    void aChangeOfAnotherClientArrivesWithinTheInterval()
    {
        CChangePoller poller;
        QSignalSpy answering(&poller, &CChangePoller::Answering);
        QSignalSpy found(&poller, &CChangePoller::ChangesFound);
        poller.Start(IntervalMs);
        QVERIFY(answering.wait(WaitLimits::Milliseconds(WaitLimits::Window)));
        QCOMPARE(answering.first().first().toBool(), true);

        ChangeStatus(1, 5);
        QElapsedTimer sinceChange;
        sinceChange.start();
        QVERIFY(found.wait(ArrivalMs));
        QVERIFY2(sinceChange.elapsed() <= ArrivalMs, qPrintable(QString::number(sinceChange.elapsed())));
        QCOMPARE(Found(found), (QStringList{QStringLiteral("1:status"), QStringLiteral("1:modified")}));
        const IssueChange change = found.first().first().value<QList<IssueChange>>().first();
        QCOMPARE(change.account, TestDatabase::QueryValue(QStringLiteral("SELECT USER();")));
        QVERIFY(change.changed > 0);
    }

    void ownChangesAreNotReported()
    {
        CChangePoller poller;
        QSignalSpy answering(&poller, &CChangePoller::Answering);
        QSignalSpy found(&poller, &CChangePoller::ChangesFound);
        poller.Start(IntervalMs);
        QVERIFY(answering.wait(WaitLimits::Milliseconds(WaitLimits::Window)));

        poller.TreatAsOwn(1);
        ChangeStatus(1, 5);
        QVERIFY(IssueRows::AddNote(2, 0, QStringLiteral("2026-01-01 12:00:00"), QStringLiteral("theirs")));
        QVERIFY(found.wait(ArrivalMs));
        QTest::qWait(IntervalMs);
        QCOMPARE(Found(found), QStringList{QStringLiteral("2:note")});
    }

    void nothingWhilePausedThenAtOnce()
    {
        CChangePoller poller;
        QSignalSpy answering(&poller, &CChangePoller::Answering);
        QSignalSpy found(&poller, &CChangePoller::ChangesFound);
        poller.Start(IntervalMs);
        QVERIFY(answering.wait(WaitLimits::Milliseconds(WaitLimits::Window)));

        poller.SetPaused(true);
        ChangeStatus(2, 6);
        QTest::qWait(2 * IntervalMs);
        QCOMPARE(found.count(), 0);
        // Resumed, it asks at once rather than after an interval.
        poller.SetIntervalMs(60000);
        poller.SetPaused(false);
        QVERIFY(found.wait(1000));
        QCOMPARE(Found(found).first(), QStringLiteral("2:status"));
    }
};

QTEST_GUILESS_MAIN(TestChangePoller)
#include "tst_changepoller.moc"
