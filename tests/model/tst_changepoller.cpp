#include "support/ModelFixtures.h"
#include "support/IssueRows.h"
#include "support/TestDatabase.h"
#include "support/WaitLimits.h"

#include "model/ChangePoller.h"
#include "model/IssueDataList.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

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
    QVERIFY(ModelFixtures::UpdateStored(other, changed, shown));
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

    std::unique_ptr<CChangePoller> m_pPoller;
    std::unique_ptr<QSignalSpy> m_pFound;

private slots:
    void initTestCase() { REQUIRE_TEST_DATABASE(TestDatabase::Prepare(DatabaseName)); }

    void init()
    {
        QVERIFY(TestDatabase::Reset());
        QVERIFY(IssueRows::AddIssue({.title = QStringLiteral("One"), .status = 2}));
        QVERIFY(IssueRows::AddIssue({.title = QStringLiteral("Two"), .status = 2}));
        // A watcher that has its first answer, so that it watches from the rows above.
        m_pPoller = std::make_unique<CChangePoller>();
        m_pFound = std::make_unique<QSignalSpy>(m_pPoller.get(), &CChangePoller::ChangesFound);
        QSignalSpy answering(m_pPoller.get(), &CChangePoller::Answering);
        m_pPoller->Start(IntervalMs);
        QVERIFY(answering.wait(WaitLimits::Milliseconds(WaitLimits::Window)));
        QCOMPARE(answering.first().first().toBool(), true);
    }

    void cleanup()
    {
        m_pFound.reset();
        m_pPoller.reset();
    }

    void aChangeOfAnotherClientArrivesWithinTheInterval()
    {
        ChangeStatus(1, 5);
        QElapsedTimer sinceChange;
        sinceChange.start();
        QVERIFY(m_pFound->wait(ArrivalMs));
        QVERIFY2(sinceChange.elapsed() <= ArrivalMs, qPrintable(QString::number(sinceChange.elapsed())));
        QCOMPARE(Found(*m_pFound), (QStringList{QStringLiteral("1:status"), QStringLiteral("1:modified")}));
        const IssueChange change = m_pFound->first().first().value<QList<IssueChange>>().first();
        QCOMPARE(change.account, TestDatabase::QueryValue(QStringLiteral("SELECT USER();")));
        QVERIFY(change.changed > 0);
    }

    void ownChangesAreNotReported()
    {
        m_pPoller->TreatAsOwn(1);
        ChangeStatus(1, 5);
        QVERIFY(IssueRows::AddNote(2, 0, QStringLiteral("2026-01-01 12:00:00"), QStringLiteral("theirs")));
        QVERIFY(m_pFound->wait(ArrivalMs));
        QTest::qWait(IntervalMs);
        QCOMPARE(Found(*m_pFound), QStringList{QStringLiteral("2:note")});
    }

    // A row whose transaction commits after a newer one was seen (a slower writer, another node
    // of a cluster) is reported when it appears, and every row once.
    void aRowThatAppearsBelowTheNewestSeenIsReported()
    {
        const quint32 newest =
            TestDatabase::QueryValue(QStringLiteral("SELECT MAX(`id`) FROM `IssueHistory`;")).toUInt();
        const auto addRow = [](quint32 id, const char* field) {
            return TestDatabase::Execute(
                QStringLiteral("INSERT INTO `IssueHistory` VALUES (%1, 2, '%2', 'old', 'new', USER(), NOW());")
                    .arg(id)
                    .arg(QLatin1StringView(field)));
        };
        QVERIFY(addRow(newest + 10, "title"));
        QVERIFY(m_pFound->wait(ArrivalMs));
        QVERIFY(addRow(newest + 5, "status"));
        QVERIFY(m_pFound->wait(ArrivalMs));
        QTest::qWait(IntervalMs);
        QCOMPARE(Found(*m_pFound), (QStringList{QStringLiteral("2:title"), QStringLiteral("2:status")}));
    }

    void nothingWhilePausedThenAtOnce()
    {
        m_pPoller->SetPaused(true);
        ChangeStatus(2, 6);
        QTest::qWait(2 * IntervalMs);
        QCOMPARE(m_pFound->count(), 0);
        // Resumed, it asks at once rather than after an interval.
        m_pPoller->SetIntervalMs(60000);
        m_pPoller->SetPaused(false);
        QVERIFY(m_pFound->wait(1000));
        QCOMPARE(Found(*m_pFound).first(), QStringLiteral("2:status"));
    }
};

QTEST_GUILESS_MAIN(TestChangePoller)
#include "tst_changepoller.moc"
