/*
 * Writes through the model on one node and checks what the others learn of it, by querying the
 * history table on each node or by listening to a poller set up for another node. Both tests get
 * their changes from StoreAndChangeOn, which leaves three rows besides the 'modified' ones:
 * created, title and note, in that order. They share one database, created once at the start, so
 * rows are told apart by issue id.
 */
#include "support/ModelFixtures.h"
#include "support/TestCluster.h"
#include "support/TestDatabase.h"
#include "support/WaitLimits.h"

#include "model/ChangePoller.h"
#include "model/IssueDataList.h"
#include "model/IssueNoteList.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

// The history on a cluster: a change made on one node is recorded once, by that
// node's triggers, and every node holds the same rows; a watcher on another node
// hears of it within the poll's interval and one second.

namespace {

const QString DatabaseName = QStringLiteral("QuilletTestClusterHistory");
constexpr int IntervalMs = 1000;
// One interval plus one second, 2000 ms in all; it limits each single wait and also the whole time
// measured.
constexpr int ArrivalMs = IntervalMs + 1000;

// Every history row of the issue, "id field new value", as the node holds them.
QString HistoryOn(int node, quint32 issueId)
{
    // With the id in each line, comparing the texts of two nodes also catches a row recorded twice
    // or numbered differently. CONCAT_WS skips NULL, so a row without a new value ends after its
    // field.
    return TestCluster::Query(node, DatabaseName,
                              QStringLiteral("SELECT CONCAT_WS(' ', `id`, `field`, `new_value`) FROM `IssueHistory` "
                                             "WHERE `issue_id` = %1 AND `field` <> 'modified' ORDER BY `id`;")
                                  .arg(issueId));
}

// Stores an issue, changes its title and adds a note, through the model, on the node.
quint32 StoreAndChangeOn(int node, const QString& title)
{
    // Comes before any use of the model, so that the statements below go to this node.
    TestCluster::UseServers({node}, DatabaseName);
    CIssueDataList issues;
    CIssueUserList& users = issues.GetUserList();
    CIssueUserItem author;
    author.SetFullName(QStringLiteral("Writer on node %1").arg(node));
    // Each failed step returns 0, which the callers treat as no issue stored.
    if (!users.InsertUser(author))
        return 0;
    CIssueDataItem issue;
    issue.SetTitle(title);
    issue.SetReporter(&author);
    issue.SetResolver(&author);
    issue.SetConfirmer(&author);
    if (!issues.InsertItem(issue))
        return 0;
    // The change is made on a copy, because the update takes both the new state and the one stored
    // before.
    CIssueDataItem changed;
    changed.CopyFrom(issue);
    changed.SetTitle(title + QStringLiteral(", changed"));
    if (!ModelFixtures::UpdateStored(issues, changed, issue))
        return 0;
    const QByteArray content("note");
    CIssueNoteItem note;
    note.m_nIssueID = issue.m_nID;
    note.SetAuthor(&author);
    note.m_nSize = static_cast<quint32>(content.size());
    note.SetContent(&content);
    CIssueNoteList notes;
    return notes.InsertIssueNote(note) ? issue.m_nID : 0;
}

} // namespace

class TestClusterHistory : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString problem = TestCluster::Check();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        TestDatabase::UsePrivateSettings();
        QVERIFY(TestCluster::CreateDatabase(DatabaseName));
    }

    void aChangeOnOneNodeIsRecordedOnceOnEveryNode()
    {
        const quint32 issueId = StoreAndChangeOn(2, QStringLiteral("Stored on node 2"));
        QVERIFY(issueId != 0);
        const QString onNode2 = HistoryOn(2, issueId);
        const QStringList rows = onNode2.split(u'\n');
        // Checked before the rows are indexed: splitting an empty answer still gives one element,
        // so a missing history fails here.
        QCOMPARE(rows.size(), 3);
        QVERIFY2(rows[0].endsWith(QStringLiteral(" created Stored on node 2")), qPrintable(onNode2));
        QVERIFY2(rows[1].endsWith(QStringLiteral(" title Stored on node 2, changed")), qPrintable(onNode2));
        QVERIFY2(rows[2].contains(QStringLiteral(" note ")), qPrintable(onNode2));
        QCOMPARE(HistoryOn(1, issueId), onNode2);
        QCOMPARE(HistoryOn(3, issueId), onNode2);
    }

    void aWatcherOnOneNodeHearsOfAChangeOnAnother()
    {
        TestCluster::UseServers({1}, DatabaseName);
        CChangePoller poller;
        // Listens before the poller starts, so that no signal is missed.
        QSignalSpy found(&poller, &CChangePoller::ChangesFound);
        poller.Start(IntervalMs);
        // The change is made only once the poller answers; otherwise its start-up would count
        // towards the arrival time.
        QTRY_VERIFY_WITH_TIMEOUT(poller.IsAnswering(), WaitLimits::Milliseconds(WaitLimits::Window));

        const quint32 issueId = StoreAndChangeOn(3, QStringLiteral("Stored on node 3"));
        QVERIFY(issueId != 0);
        // Starts after the writes have returned, so their own duration is not measured.
        QElapsedTimer sinceChange;
        sinceChange.start();
        QStringList fields;
        // The three changes may arrive in one signal or in several. Signals already recorded are
        // taken first, since wait() only returns true for a new one.
        while (fields.size() < 3 && (!found.isEmpty() || found.wait(ArrivalMs))) {
            for (const IssueChange& change : found.takeFirst().first().value<QList<IssueChange>>()) {
                if (change.issueId == issueId && change.field != u"modified")
                    fields << change.field;
            }
        }
        // Needed besides the limit on each wait: signals 1900 ms apart would pass every wait, yet
        // the second would come after 3800 ms.
        QVERIFY2(sinceChange.elapsed() <= ArrivalMs, qPrintable(QString::number(sinceChange.elapsed())));
        QCOMPARE(fields, (QStringList{QStringLiteral("created"), QStringLiteral("title"), QStringLiteral("note")}));
    }
};

QTEST_GUILESS_MAIN(TestClusterHistory)
#include "tst_clusterhistory.moc"
