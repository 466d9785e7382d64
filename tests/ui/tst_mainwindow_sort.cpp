// The list sorted by the server: a click on a column's header sorts by it, a second click the
// other way, the list's menu also by the last change; Refresh goes back to the newest first.

#include "support/IssueRows.h"
#include "support/MainWindowDriver.h"
#include "support/TestDatabase.h"
#include "support/UiHooks.h"

#include "ui/QuilletDlg.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>

#include <algorithm>

// A few issues whose every column sorts differently; ids 2, 10 and 100, so that the ids sort as
// numbers, not as texts.
class TestMainWindowSort : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_TEST_DATABASE(MainWindowDriver::Prepare(QStringLiteral("QuilletMainWindowSort"))); }

    void init()
    {
        // Each data row of a test starts from this state too, since init() runs before each of
        // them.
        QVERIFY(TestDatabase::Reset());
        QVERIFY(IssueRows::AddUsers(
            {QStringLiteral("Alice Moreau"), QStringLiteral("Bruno Keller"), QStringLiteral("Chen Wei")}));
        // No two of the three issues share a value in a sorted column or a time of change. Every
        // order is therefore free of ties, and the reverse of a list is the one right answer for
        // the other direction.
        QVERIFY(IssueRows::AddIssue({.id = 2,
                                     .title = "beta",
                                     .status = 3,
                                     .importance = 1,
                                     .reporter = 1,
                                     .resolver = 2,
                                     .confirmer = 1,
                                     .modified = "2026-01-03 08:00:00"}));
        QVERIFY(IssueRows::AddIssue({.id = 10,
                                     .title = "Alpha",
                                     .status = 1,
                                     .importance = 4,
                                     .reporter = 1,
                                     .resolver = 3,
                                     .confirmer = 1,
                                     .modified = "2026-01-01 08:00:00"}));
        QVERIFY(IssueRows::AddIssue({.id = 100,
                                     .title = "gamma",
                                     .status = 2,
                                     .importance = 2,
                                     .reporter = 1,
                                     .resolver = 1,
                                     .confirmer = 1,
                                     .modified = "2026-01-02 08:00:00"}));
    }

    void aClickOnAHeaderSortsAndASecondReverses_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<Qt::SortOrder>("firstOrder");
        // As texts the ids would come as 10, 100, 2. The list starts with the ids descending, so
        // the first click on this column already turns the order round.
        QTest::newRow("id") << 0 << QStringList{"2", "10", "100"} << Qt::AscendingOrder;
        QTest::newRow("title") << 1 << QStringList{"10", "2", "100"} << Qt::AscendingOrder;
        // Sorted by the stored code, not by its name: codes 1, 2, 3 belong to issues 10, 100, 2,
        // while the names Assigned, Need info, Opened would give 10, 2, 100.
        QTest::newRow("status") << 2 << QStringList{"10", "100", "2"} << Qt::AscendingOrder;
        // Again by code: 1, 2 and 4 are Low, Medium and Critical, whose names in alphabetical
        // order would put issue 10 first.
        QTest::newRow("importance") << 3 << QStringList{"2", "100", "10"} << Qt::AscendingOrder;
        // The resolvers are users 1, 2 and 3 for issues 100, 2 and 10, that is Alice, Bruno and
        // Chen.
        QTest::newRow("assignee") << 4 << QStringList{"100", "2", "10"} << Qt::AscendingOrder;
    }

    void aClickOnAHeaderSortsAndASecondReverses()
    {
        QFETCH(int, column);
        QFETCH(QStringList, first);
        QFETCH(Qt::SortOrder, firstOrder);
        MainWindowDriver window;
        QCOMPARE(window.ListedIds(), (QStringList{"100", "10", "2"}));
        window.ClickHeader(column);
        QCOMPARE(window.ListedIds(), first);
        QCOMPARE(window.List()->horizontalHeader()->sortIndicatorSection(), column);
        QCOMPARE(window.List()->horizontalHeader()->sortIndicatorOrder(), firstOrder);
        window.ClickHeader(column);
        // The expected list for the second click is made from the first one, so the data rows need
        // to give one direction only.
        std::reverse(first.begin(), first.end());
        QCOMPARE(window.ListedIds(), first);
        // Refresh goes back to the newest issues first.
        window.Press("Refresh");
        QCOMPARE(window.ListedIds(), (QStringList{"100", "10", "2"}));
        // The mark in the header has to go back with the order: newest first is the id column,
        // descending.
        QCOMPARE(window.List()->horizontalHeader()->sortIndicatorSection(), 0);
        QCOMPARE(window.List()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    }

    void theMenuSortsByTheLastChange()
    {
        MainWindowDriver window;
        QMenu* menu = window.Window().findChild<QMenu*>(QStringLiteral("SortMenu"));
        QVERIFY(menu);
        // Taken by its place at the end of the menu; the check of the text catches an entry added
        // after it.
        QAction* modified = menu->actions().last();
        QCOMPARE(modified->text(), QStringLiteral("By last &change"));
        // The first choice puts the latest change on top (January 3, 2, 1 for issues 2, 100, 10),
        // and choosing the same entry again turns the order round.
        for (const QStringList& expected : {QStringList{"2", "100", "10"}, QStringList{"10", "100", "2"}}) {
            // popup returns at once, where exec would block the test until the menu is closed. The
            // wait that follows lets the menu appear before the click is aimed at the entry's
            // place in it.
            menu->popup(window.List()->mapToGlobal(QPoint(10, 10)));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(modified).center());
            QCOMPARE(window.ListedIds(), expected);
            QVERIFY(modified->isChecked());
            // The time of the last change has no column of its own, so no section may carry the
            // sort mark.
            QCOMPARE(window.List()->horizontalHeader()->sortIndicatorSection(), -1);
        }
    }

    // A sort reads the list again: what was typed is asked about first, and kept when the user
    // goes on editing.
    void aSortWhileEditingAsksFirst()
    {
        UiHooks hooks;
        // The answer given to the question in place of a user. Cancel means going on with the
        // editing.
        hooks.answers = {QMessageBox::Cancel};
        MainWindowDriver window;
        window.ChangeWithTypedTitle(0, QStringLiteral("Typed over"));
        window.ClickHeader(1);
        QCOMPARE(hooks.messages.size(), 1);
        QCOMPARE(hooks.messages.constFirst().icon, QMessageBox::Question);
        // The title column would give 10, 2, 100, so this order shows that the sort did not take
        // place.
        QCOMPARE(window.ListedIds(), (QStringList{"100", "10", "2"}));
        QCOMPARE(window.Edit("Title")->text(), QStringLiteral("Typed over"));
        QCOMPARE(window.ButtonStates(), MainWindowDriver::ChangeButtons);
        // The header must not claim an order the list does not have: after the Cancel the mark
        // still stands on the id column, descending.
        QCOMPARE(window.List()->horizontalHeader()->sortIndicatorSection(), 0);
        QCOMPARE(window.List()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    }
};

QTEST_MAIN(TestMainWindowSort)

#include "tst_mainwindow_sort.moc"
