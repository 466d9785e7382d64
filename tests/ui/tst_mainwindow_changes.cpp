// Others' changes seen without Refresh: the list marks the issues they changed, the bar
// counts them and offers Refresh, the issue shown tells who changed which fields; the
// window's own changes are not reported, nothing is asked while it is minimised, and
// the form shows the issue's history newest first.

#include "support/IssueRows.h"
#include "support/MainWindowDriver.h"
#include "support/TestDatabase.h"
#include "support/WaitLimits.h"

#include "model/ChangePoller.h"
#include "ui/ChangeNoticeBar.h"
#include "ui/IssueHistoryView.h"
#include "ui/QuilletDlg.h"

#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// Differs from the name used by the session tests, so the two programs do not change each other's
// rows.
const QString DatabaseName = QStringLiteral("QuilletTestMainWindowChanges");
// Given to the poller by WatchQuickly. ArrivalMs adds a second for the query and the display,
// which makes 2000 ms.
constexpr int IntervalMs = 1000;
// The longest a change may take to reach the window.
constexpr int ArrivalMs = IntervalMs + 1000;

// Runs before every test, so the issues always have ids 1 and 2 and both start with status 2.
void StoreSampleRows()
{
    QVERIFY(TestDatabase::Reset());
    QVERIFY(IssueRows::AddUsers({QStringLiteral("Alice Moreau"), QStringLiteral("Bruno Keller")}));
    QVERIFY(IssueRows::AddIssue(
        {.title = "Installer leaves a folder", .status = 2, .reporter = 1, .resolver = 2, .confirmer = 1}));
    QVERIFY(
        IssueRows::AddIssue({.title = "Search is slow", .status = 2, .reporter = 2, .resolver = 1, .confirmer = 2}));
}

// Another client's change, made with its own connection.
void ChangeElsewhere(const QString& assignments, quint32 issueId)
{
    // The assignments go into the statement as they are, so several can be given, separated by
    // commas. They must not contain a marker such as %2, which the second arg call would fill in.
    // QVERIFY leaves only this helper on failure, which is why it returns void.
    QVERIFY(TestDatabase::Execute(QStringLiteral("UPDATE `IssueData` SET %1, `modified` = NOW() WHERE `id` = %2;")
                                      .arg(assignments)
                                      .arg(issueId)));
}

// Changes are expected to be credited to the database account, not to a user such as Alice, so the
// tests compare with this value.
QString ServerAccount()
{
    return TestDatabase::QueryValue(QStringLiteral("SELECT USER();"));
}

// The window's poller, asking every IntervalMs once it has its first answer.
void WatchQuickly(const MainWindowDriver& window)
{
    auto* poller = window.Window().findChild<CChangePoller*>();
    QVERIFY(poller);
    poller->SetIntervalMs(IntervalMs);
    // A test must not change anything before the first answer, because the poller needs a known
    // state to compare later ones with.
    QTRY_VERIFY_WITH_TIMEOUT(poller->IsAnswering(), WaitLimits::Milliseconds(WaitLimits::Window));
}

CChangeNoticeBar* Bar(const MainWindowDriver& window)
{
    return window.Window().findChild<CChangeNoticeBar*>(QStringLiteral("ChangeNotice"));
}

// What the bar says, empty while it is hidden.
QString BarText(const MainWindowDriver& window)
{
    // A missing bar and a hidden one both give an empty text, so an empty result does not tell
    // them apart.
    CChangeNoticeBar* bar = Bar(window);
    return bar && bar->isVisible() ? bar->Text() : QString();
}

// Gives -1 for an id that is not listed.
int RowOf(const MainWindowDriver& window, const QString& id)
{
    return static_cast<int>(window.ListedIds().indexOf(id));
}

// A mark is a bold font on the title column; the tooltip is checked separately, on column 0.
bool RowIsMarked(const MainWindowDriver& window, int row)
{
    const QAbstractItemModel* model = window.List()->model();
    return model->data(model->index(row, 1), Qt::FontRole).value<QFont>().bold();
}

} // namespace

class TestMainWindowChanges : public QObject {
    Q_OBJECT

private slots:
    // Prepare counts as successful when it returns an empty result.
    void initTestCase() { QVERIFY(MainWindowDriver::Prepare(DatabaseName).isEmpty()); }

    void init() { StoreSampleRows(); }

    void othersChangesAreMarkedUntilRefresh()
    {
        MainWindowDriver window;
        QVERIFY(window.Started());
        WatchQuickly(window);

        ChangeElsewhere(QStringLiteral("`title` = 'Search is slow on large lists'"), 2);
        QVERIFY(IssueRows::AddIssue({.title = "Added by someone else"}));
        // Counts the changed issue 2 and the added issue 3. Only issue 2 can be marked, since
        // issue 3 has no row until the list is refreshed.
        QTRY_COMPARE_WITH_TIMEOUT(BarText(window), QStringLiteral("2 issues changed — Refresh"), ArrivalMs);
        const int changed = RowOf(window, QStringLiteral("2"));
        QVERIFY(RowIsMarked(window, changed));
        QVERIFY(!RowIsMarked(window, RowOf(window, QStringLiteral("1"))));
        const QString tip = window.List()->model()->data(window.List()->model()->index(changed, 0), Qt::ToolTipRole).toString();
        QVERIFY2(tip.startsWith(QStringLiteral("changed by %1 at ").arg(ServerAccount())), qPrintable(tip));
        // The list itself is as it was read.
        QCOMPARE(window.ListedIds(), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));

        QTest::mouseClick(Bar(window)->findChild<QPushButton*>(QStringLiteral("ChangeNoticeRefresh")), Qt::LeftButton);
        QCOMPARE(window.ListedIds(), (QStringList{QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")}));
        // Issue 3 now takes row 0 and pushes issue 2 down to row 1, so the number in "changed" may
        // no longer be used here.
        QCOMPARE(window.RowTexts(1).at(1), QStringLiteral("Search is slow on large lists"));
        QCOMPARE(BarText(window), QString());
        QVERIFY(!RowIsMarked(window, 1));
    }

    void theIssueBeingChangedTellsWhoChangedWhat()
    {
        MainWindowDriver window;
        QVERIFY(window.Started());
        WatchQuickly(window);
        window.ClickRow(RowOf(window, QStringLiteral("1")));
        window.Press("Change");
        // Typed but not saved, to show later that an arriving change does not overwrite the form.
        window.Type("Milestone", QStringLiteral("1.2"));

        // ChangeElsewhere also sets the modified time, yet the bar is expected to name only Title
        // and Status.
        ChangeElsewhere(QStringLiteral("`title` = 'Installer leaves two folders', `status` = 5"), 1);
        QTRY_COMPARE_WITH_TIMEOUT(
            BarText(window),
            QStringLiteral("1 issue changed — Refresh\nIssue 1 was changed meanwhile by %1: Title, Status")
                .arg(ServerAccount()),
            ArrivalMs);
        // What the user typed stays.
        QCOMPARE(window.Edit("Milestone")->text(), QStringLiteral("1.2"));
    }

    void theWindowsOwnChangesAreNotReported()
    {
        MainWindowDriver window;
        QVERIFY(window.Started());
        WatchQuickly(window);
        window.ClickRow(RowOf(window, QStringLiteral("1")));
        window.Press("Change");
        window.Type("Title", QStringLiteral("Installer leaves an empty folder"));
        // The first press opened the issue for editing; this one saves it.
        window.Press("Change");
        QCOMPARE(TestDatabase::QueryValue(QStringLiteral("SELECT `title` FROM `IssueData` WHERE `id` = 1;")),
                 QStringLiteral("Installer leaves an empty folder"));

        // A later change of someone else arrives alone.
        QTest::qWait(IntervalMs);
        // The wait before this gave the poller a full interval to meet the window's own save. Had
        // it been counted, the bar would read 2 issues instead of 1.
        ChangeElsewhere(QStringLiteral("`status` = 3"), 2);
        QTRY_COMPARE_WITH_TIMEOUT(BarText(window), QStringLiteral("1 issue changed — Refresh"), ArrivalMs);
        QVERIFY(RowIsMarked(window, RowOf(window, QStringLiteral("2"))));
        QVERIFY(!RowIsMarked(window, RowOf(window, QStringLiteral("1"))));
    }

    void nothingIsAskedWhileMinimised()
    {
        MainWindowDriver window;
        QVERIFY(window.Started());
        WatchQuickly(window);
        window.Window().showMinimized();
        QTRY_VERIFY(window.Window().isMinimized());
        ChangeElsewhere(QStringLiteral("`status` = 3"), 2);
        // Two intervals, so a poller still asking would have had time to fill the bar.
        QTest::qWait(2 * IntervalMs);
        QCOMPARE(BarText(window), QString());

        window.Window().showNormal();
        // Shown again, it asks at once.
        QTRY_COMPARE_WITH_TIMEOUT(BarText(window), QStringLiteral("1 issue changed — Refresh"), 1000);
    }

    void theHistoryTabShowsTheIssuesChangesNewestFirst()
    {
        // Both changes are made before the window exists, so the history must come from the
        // database and not from polling.
        ChangeElsewhere(QStringLiteral("`title` = 'Installer leaves two folders'"), 1);
        ChangeElsewhere(QStringLiteral("`resolver_id` = 1, `status` = 5"), 1);
        MainWindowDriver window;
        QVERIFY(window.Started());
        window.ClickRow(RowOf(window, QStringLiteral("1")));
        auto* tabs = window.Window().findChild<QTabWidget*>(QStringLiteral("NotesTabs"));
        QVERIFY(tabs);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        auto* history = window.Window().findChild<CIssueHistoryView*>(QStringLiteral("History"));
        QVERIFY(history && history->isVisible());
        QStringList rows;
        for (int row = 0; row < history->topLevelItemCount(); ++row) {
            const QTreeWidgetItem* item = history->topLevelItem(row);
            // The modified time differs on every run, so its rows are dropped; column 0 is left
            // out of the comparison too.
            if (item->text(2) != u"Modified")
                rows << QStringList{item->text(1), item->text(2), item->text(3), item->text(4)}.join(u'|');
        }
        const QString who = ServerAccount();
        // The later of the two changes comes first. Its resolver went from user 2 to user 1, shown
        // as names, and its status from 2 to 5, shown as Opened and Resolved. The creation comes
        // last, with an empty old value.
        const QStringList expected{
            who + QStringLiteral("|Assigned To|Bruno Keller|Alice Moreau"),
            who + QStringLiteral("|Status|Opened|Resolved"),
            who + QStringLiteral("|Title|Installer leaves a folder|Installer leaves two folders"),
            who + QStringLiteral("|Created||Installer leaves a folder"),
        };
        QCOMPARE(rows, expected);
    }
};

// The tests open real widgets, which need the QApplication this macro creates.
QTEST_MAIN(TestMainWindowChanges)
#include "tst_mainwindow_changes.moc"
