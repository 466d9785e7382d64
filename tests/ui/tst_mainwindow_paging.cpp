// Past the first screen: the list reads the next 100 issues as the user scrolls to its end or
// presses Show more, counts the matches of a search, and is sorted by the server by a click on a
// column's header or from its menu, further screens continuing in that order.

#include "support/IssueRows.h"
#include "support/MainWindowDriver.h"
#include "support/TestDatabase.h"
#include "support/UiHooks.h"
#include "support/WaitLimits.h"

#include "ui/QuilletDlg.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTest>

#include <algorithm>

namespace {

constexpr int IssueCount = 250;

// Issues 1 to 250 by user 1; every fifth of product "Rare", the others "Common"; titles
// "Issue NNN" numbered (7 * id) mod 250, so that their order is not the ids' order.
bool StoreManyIssues()
{
    return TestDatabase::Reset() && IssueRows::AddUsers({QStringLiteral("Alice Moreau")}) &&
           TestDatabase::Execute(
               QStringLiteral(
                   "INSERT INTO `IssueData` SELECT `seq`, CONCAT('Issue ', LPAD(`seq` * 7 MOD %1, 3, '0')), "
                   "IF(`seq` MOD 5 = 0, 'Rare', 'Common'), 'Main window', '1.0', 'All', 1, 1, '', 1, 1, 1, '', '', "
                   "'2026-01-01 12:00:00' FROM `seq_1_to_%1`;")
                   .arg(IssueCount));
}

// The ids from first down to last.
QStringList IdsDown(int first, int last)
{
    QStringList ids;
    for (int id = first; id >= last; --id)
        ids.append(QString::number(id));
    return ids;
}

QString ListCount(const MainWindowDriver& window)
{
    return window.Window().findChild<QLabel*>(QStringLiteral("ListCount"))->text();
}

QPushButton* ShowMore(const MainWindowDriver& window)
{
    return window.Window().findChild<QPushButton*>(QStringLiteral("ShowMore"));
}

} // namespace

class TestMainWindowPaging : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_TEST_DATABASE(MainWindowDriver::Prepare(QStringLiteral("QuilletMainWindowPaging"))); }

    void init() { QVERIFY(StoreManyIssues()); }

    void scrollingToTheEndReadsTheNextScreen()
    {
        MainWindowDriver window;
        QCOMPARE(window.ListedIds(), IdsDown(250, 151));
        QCOMPARE(ListCount(window), QStringLiteral("Issues listed: 100, more follow"));
        window.ClickRow(0);
        QTest::keyClick(window.List(), Qt::Key_End);
        QTRY_COMPARE_WITH_TIMEOUT(window.RowCount(), 200, WaitLimits::Milliseconds(WaitLimits::Window));
        QCOMPARE(window.ListedIds(), IdsDown(250, 51));
        // The issue chosen by End stays chosen and shown.
        QCOMPARE(window.SelectedRow(), 99);
        QCOMPARE(window.IssueIdText(), QStringLiteral("151"));
    }

    void showMoreReadsUntilNoneIsLeft()
    {
        MainWindowDriver window;
        QVERIFY(ShowMore(window)->isEnabled());
        QTest::mouseClick(ShowMore(window), Qt::LeftButton);
        QCOMPARE(window.ListedIds(), IdsDown(250, 51));
        QTest::mouseClick(ShowMore(window), Qt::LeftButton);
        QCOMPARE(window.ListedIds(), IdsDown(250, 1));
        QCOMPARE(ListCount(window), QStringLiteral("Issues listed: 250"));
        QVERIFY(!ShowMore(window)->isEnabled());
    }

    // Issues stored meanwhile push the later ones down: none is listed twice, none is skipped.
    void issuesStoredMeanwhileLeaveNoGapAndNoTwin()
    {
        MainWindowDriver window;
        QVERIFY(IssueRows::AddIssue({.title = "Stored by someone else", .reporter = 1, .resolver = 1, .confirmer = 1}));
        QTest::mouseClick(ShowMore(window), Qt::LeftButton);
        QTest::mouseClick(ShowMore(window), Qt::LeftButton);
        QTest::mouseClick(ShowMore(window), Qt::LeftButton);
        QCOMPARE(window.ListedIds(), IdsDown(250, 1));
    }

    void searchCountsAllItsMatches()
    {
        MainWindowDriver window;
        window.Type("Product", QStringLiteral("Common"));
        window.Press("Search");
        QCOMPARE(window.Window().findChild<QStatusBar*>(QStringLiteral("StatusBar"))->currentMessage(),
                 QStringLiteral("200 issues found"));
        QCOMPARE(window.RowCount(), 100);
        QCOMPARE(ListCount(window), QStringLiteral("Issues listed: 100 of 200"));
        QTest::mouseClick(ShowMore(window), Qt::LeftButton);
        QCOMPARE(window.RowCount(), 200);
        QCOMPARE(ListCount(window), QStringLiteral("Issues listed: 200"));
        QVERIFY(!ShowMore(window)->isEnabled());
        for (const QString& id : window.ListedIds())
            QVERIFY2(id.toInt() % 5 != 0, qPrintable(id));
    }

    // Sorted by title on the server, the next screen goes on in that order, also for a search.
    void furtherScreensKeepTheOrder_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<int>("matches");
        QTest::newRow("every issue") << QString() << IssueCount;
        QTest::newRow("a search") << QStringLiteral("Common") << 200;
    }

    void furtherScreensKeepTheOrder()
    {
        QFETCH(QString, product);
        QFETCH(int, matches);
        MainWindowDriver window;
        if (!product.isEmpty()) {
            window.Type("Product", product);
            window.Press("Search");
        }
        window.ClickHeader(1);
        QCOMPARE(window.List()->horizontalHeader()->sortIndicatorSection(), 1);
        QCOMPARE(window.List()->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
        QTest::mouseClick(ShowMore(window), Qt::LeftButton);
        QTest::mouseClick(ShowMore(window), Qt::LeftButton);
        QCOMPARE(window.RowCount(), matches);
        QStringList expected;
        for (int id = 1; id <= IssueCount; ++id) {
            if (product.isEmpty() || id % 5 != 0)
                expected.append(QString::number(id));
        }
        std::sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
            return a.toInt() * 7 % IssueCount < b.toInt() * 7 % IssueCount;
        });
        QCOMPARE(window.ListedIds(), expected);
    }
};

QTEST_MAIN(TestMainWindowPaging)

#include "tst_mainwindow_paging.moc"
