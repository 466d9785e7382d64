/*
 * Drives the search form of the main window against a test database and checks which issue ids the
 * list then shows. Before a test function runs, and before each of its data rows, init() resets
 * the database and stores the same five issues, so the expected ids can be written out. The window
 * reads the list as it starts; a row stored after the MainWindowDriver is made shows up once a
 * Refresh or Search reads again. Criteria go in through Type and Choose, Press runs the command,
 * and ListedIds gives the result, newest issue first.
 */
#include "support/IssueRows.h"
#include "support/MainWindowDriver.h"
#include "support/ServerFaults.h"
#include "support/TestDatabase.h"
#include "support/UiHooks.h"

#include "ui/QuilletDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// Users 1 to 3; five issues with different texts, codes and assignees.
void StoreSampleRows()
{
    // The tests name issues by id, so the ids have to count from 1 again each time; without the
    // reset the rows of the next test would get ids after those of the last one.
    QVERIFY(TestDatabase::Reset());
    QVERIFY(IssueRows::AddUsers(
        {QStringLiteral("Alice Moreau"), QStringLiteral("Bruno Keller"), QStringLiteral("Chen Wei")}));
    // Ids follow the order of storing, so this is issue 1. Status 1 reads as Assigned and
    // importance 4 as Critical in the boxes. Issue 3 below shares the word Crash, the product, the
    // importance and the assignee with it but not the status, which is what the test of combined
    // criteria needs.
    QVERIFY(IssueRows::AddIssue({.title = "Crash on start",
                                 .product = "Client",
                                 .status = 1,
                                 .importance = 4,
                                 .reporter = 1,
                                 .resolver = 2,
                                 .confirmer = 3}));
    QVERIFY(IssueRows::AddIssue({.title = "Slow search",
                                 .product = "Server",
                                 .status = 2,
                                 .importance = 2,
                                 .reporter = 1,
                                 .resolver = 3,
                                 .confirmer = 3}));
    QVERIFY(IssueRows::AddIssue({.title = "Crash on exit",
                                 .product = "Client",
                                 .status = 2,
                                 .importance = 4,
                                 .reporter = 1,
                                 .resolver = 2,
                                 .confirmer = 3}));
    QVERIFY(IssueRows::AddIssue({.title = "Typo in the About box",
                                 .product = "Client",
                                 .status = 6,
                                 .importance = 1,
                                 .reporter = 1,
                                 .resolver = 1,
                                 .confirmer = 3}));
    QVERIFY(IssueRows::AddIssue({.title = "Wrong port",
                                 .product = "Server",
                                 .status = 1,
                                 .importance = 3,
                                 .reporter = 1,
                                 .resolver = 2,
                                 .confirmer = 3}));
}

} // namespace

class TestMainWindowSearch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_TEST_DATABASE(MainWindowDriver::Prepare(QStringLiteral("QuilletMainWindowSearch"))); }

    void init() { StoreSampleRows(); }

    void refreshInBrowseKeepsTypedCriteriaButResetsTheUserBoxes()
    {
        MainWindowDriver window;
        window.Type("Title", QStringLiteral("Crash"));
        window.Type("Product", QStringLiteral("Client"));
        window.Choose("Status", QStringLiteral("Opened"));
        window.Choose("ReportedBy", QStringLiteral("Bruno Keller"));
        // Stored behind the window's back as issue 6: its place at the top of the list shows that
        // Refresh read the database again.
        QVERIFY(IssueRows::AddIssue({.title = "Stored by someone else"}));

        window.Press("Refresh");
        QCOMPARE(window.ListedIds().first(), QStringLiteral("6"));
        QCOMPARE(window.Edit("Title")->text(), QStringLiteral("Crash"));
        QCOMPARE(window.Edit("Product")->text(), QStringLiteral("Client"));
        QCOMPARE(window.Box("Status")->currentText(), QStringLiteral("Opened"));
        // Index 0 is the blank entry. A Search, in contrast, puts the chosen user back, see
        // searchFindsByTheCriteriaGiven.
        QCOMPARE(window.Box("ReportedBy")->currentIndex(), 0);
        QCOMPARE(window.Button("Search")->isEnabled(), true);
    }

    void refreshInViewEntersBrowseWithNothingSelected()
    {
        MainWindowDriver window;
        // Rows count from 0 and the newest issue comes first, so with 5, 4, 3, 2, 1 listed row 2
        // is issue 3.
        window.ClickRow(2);
        QCOMPARE(window.IssueIdText(), QStringLiteral("3"));
        window.Press("Refresh");
        QCOMPARE(window.IssueIdText(), QStringLiteral("ID#"));
        QVERIFY(window.Edit("Title")->text().isEmpty());
        QCOMPARE(window.SelectedRow(), -1);
        QCOMPARE(window.Button("New")->text(), QStringLiteral("&New"));
        QVERIFY(!window.Button("Change")->isEnabled());
        QCOMPARE(window.ListedIds(), (QStringList{"5", "4", "3", "2", "1"}));
    }

    void searchWithAnEmptyFormDoesNothing()
    {
        UiHooks hooks;
        MainWindowDriver window;
        window.Type("Title", QStringLiteral("   "));
        // A search that read the database would put this one at the top as issue 6. The unchanged
        // ids below show that a title of nothing but spaces counts as no criterion.
        QVERIFY(IssueRows::AddIssue({.title = "Not listed until a reload"}));
        window.Press("Search");
        QCOMPARE(window.ListedIds(), (QStringList{"5", "4", "3", "2", "1"}));
        QCOMPARE(window.Edit("Title")->text(), QStringLiteral("   "));
        QVERIFY(hooks.messages.isEmpty());
    }

    void searchFindsByTheCriteriaGiven_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("ids");
        // Bruno Keller is user 2, the resolver of issues 1, 3 and 5.
        QTest::newRow("only a user") << "AssignedTo"
                                     << "Bruno Keller" << QStringList{"5", "3", "1"};
        QTest::newRow("only the importance") << "Importance"
                                             << "Critical" << QStringList{"3", "1"};
        QTest::newRow("only the status") << "Status"
                                         << "Assigned" << QStringList{"5", "1"};
        // Neither title has a space before the word, so issues 1 and 3 are found only if the
        // spaces around the value are left out of the search. The field itself keeps them, as the
        // check of its text afterwards shows.
        QTest::newRow("part of the title") << "Title"
                                           << " Crash " << QStringList{"3", "1"};
        QTest::newRow("product") << "Product"
                                 << "Server" << QStringList{"5", "2"};
    }

    void searchFindsByTheCriteriaGiven()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QStringList, ids);
        MainWindowDriver window;
        const QByteArray name = field.toLatin1();
        // Box gives null for a name that is not a box, which lets one test body serve boxes and
        // text fields alike.
        if (window.Box(name.constData()))
            window.Choose(name.constData(), value);
        else
            window.Type(name.constData(), value);
        window.Press("Search");
        QCOMPARE(window.ListedIds(), ids);
        // The form is not cleared by a search: it goes on showing the criteria,
        // also in the user boxes, which are filled anew.
        if (window.Box(name.constData()))
            QCOMPARE(window.Box(name.constData())->currentText(), value);
        else
            QCOMPARE(window.Edit(name.constData())->text(), value);
        // A search by another field must not leave a user chosen: the refilled box stays on its
        // blank entry.
        if (field != u"AssignedTo")
            QCOMPARE(window.Box("AssignedTo")->currentIndex(), 0);
        QCOMPARE(window.IssueIdText(), QStringLiteral("ID#"));
    }

    // Two users whose names differ only in letter case: after a Search each box still holds the
    // very user chosen, and the next Search goes by that user's id.
    void userBoxKeepsItsChoiceToTheLetterCase_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("reported");
        QTest::newRow("lower case") << "ann lee"
                                    << "6";
        QTest::newRow("upper case") << "Ann Lee"
                                    << "7";
    }

    void userBoxKeepsItsChoiceToTheLetterCase()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, reported);
        // These come after the three sample users and get the ids 4 and 5, which the reporters
        // below refer to. The two issues become 6 and 7.
        QVERIFY(IssueRows::AddUsers({QStringLiteral("ann lee"), QStringLiteral("Ann Lee")}));
        QVERIFY(IssueRows::AddIssue({.title = "By the lower case", .reporter = 4, .resolver = 1, .confirmer = 1}));
        QVERIFY(IssueRows::AddIssue({.title = "By the upper case", .reporter = 5, .resolver = 1, .confirmer = 1}));
        MainWindowDriver window;
        QComboBox* box = window.Box("ReportedBy");
        QVERIFY(box);
        const int index = box->findText(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // Index 0 is the blank entry and -1 means not found, so a real user lies above 0.
        QVERIFY(index > 0);
        box->setCurrentIndex(index);
        // The second round matters most: the first Search fills the box anew, and this one goes by
        // the entry that was put back then. Had "ann lee" come back as "Ann Lee", the list would
        // now show 7 instead of 6.
        for (int search = 0; search < 2; ++search) {
            window.Press("Search");
            QCOMPARE(box->currentText(), chosen);
            QCOMPARE(window.ListedIds(), QStringList{reported});
        }
    }

    void combinedCriteriaMustAllMatch()
    {
        MainWindowDriver window;
        window.Type("Title", QStringLiteral("Crash"));
        window.Choose("Status", QStringLiteral("Opened"));
        window.Press("Search");
        // Crash alone fits issues 1 and 3, Opened alone fits 2 and 3; both together leave 3.
        QCOMPARE(window.ListedIds(), QStringList{"3"});
        window.ClickRow(0);
        QCOMPARE(window.Edit("Title")->text(), QStringLiteral("Crash on exit"));
    }

    void failedSearchLeavesNoRowOfAMissingIssue()
    {
        UiHooks hooks;
        MainWindowDriver window;
        // Taken while the row is still there: the failed search empties the list, but the click
        // below has to land where row 1 was.
        const QPoint formerRow = window.CellRect(1, 1).center();
        window.Type("Title", QStringLiteral("Crash"));
        {
            // The fault lasts as long as this object. The block ends it before the Refresh further
            // down, which needs the server again.
            UnreachableServer unreachable;
            window.Press("Search");
            // Makes sure the search really tried to connect; otherwise the checks below would say
            // nothing about a failed one.
            QVERIFY(unreachable.Attempts() > 0);
        }
        QCOMPARE(window.RowCount(), 0);
        // Row 1 was issue 4. If the list still knew the old row, this click would bring that id
        // into the form.
        QTest::mouseClick(window.List()->viewport(), Qt::LeftButton, {}, formerRow);
        QCOMPARE(window.IssueIdText(), QStringLiteral("ID#"));
        QVERIFY(!window.Button("Change")->isEnabled());
        window.Press("Refresh");
        QCOMPARE(window.ListedIds(), (QStringList{"5", "4", "3", "2", "1"}));
    }
};

// QTEST_MAIN makes the main function, with the QApplication that widgets need. The class is
// declared in a .cpp file, so its moc output has to be included here, after the class.
QTEST_MAIN(TestMainWindowSearch)
#include "tst_mainwindow_search.moc"
