/*
 * Checks what the main window shows from its start up to the display of a chosen issue, including
 * starts that are slow, cut short or without a server. init() stores three linked issues before
 * each test; a test adds its special rows, then makes the window, which reads the database while
 * it starts. Most tests use MainWindowDriver for this, while two make a CQuilletDlg themselves to
 * look at the start before it ends. A click on a row then loads that issue into the form, and the
 * checks compare fields, buttons and caught messages with the stored rows.
 */
#include "controls/BaseEdit.h"
#include "controls/UiServices.h"
#include "db/DatabaseConnector.h"
#include "support/IssueRows.h"
#include "support/MainWindowDriver.h"
#include "support/ModalDialogCloser.h"
#include "support/ServerFaults.h"
#include "support/TableLock.h"
#include "support/TestDatabase.h"
#include "support/UiHooks.h"
#include "support/WaitLimits.h"

#include "ui/QuilletDlg.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace {

// Users 1 to 3 (user 0 is the no-user placeholder " "); issues 1 to 3 (3 depends
// on 2); issue 2 has two notes and two attachments.
void StoreSampleRows()
{
    // The ids count from 1 again after the reset, so the expected lists can say 3, 2, 1 and the
    // notes below can refer to issue 2.
    QVERIFY(TestDatabase::Reset());
    QVERIFY(IssueRows::AddUsers(
        {QStringLiteral("Alice Moreau"), QStringLiteral("Bruno Keller"), QStringLiteral("Chen Wei")}));
    // No resolver is given, which leaves the issue with the no-user placeholder: its last column
    // in the list is expected to be a space.
    QVERIFY(IssueRows::AddIssue({.title = "Installer leaves a folder", .status = 6, .importance = 2, .reporter = 2}));
    // The one sample issue with a value for each stored field of the form. It is row 1 of the
    // list, as the newest issue comes first.
    QVERIFY(IssueRows::AddIssue({.title = "Port is forgotten",
                                 .product = "Client",
                                 .component = "Connection",
                                 .version = "1.1",
                                 .platform = "Linux",
                                 .status = 5,
                                 .importance = 3,
                                 .milestone = "1.2",
                                 .reporter = 3,
                                 .resolver = 2,
                                 .confirmer = 1,
                                 .dependencies = "1",
                                 .distribution = "alice@example.com bruno@example.com"}));
    // The dependency on issue 2 is what makes 3 appear in the Blocks field of issue 2; no sample
    // row holds a value for Blocks itself.
    QVERIFY(IssueRows::AddIssue({.title = "Blocks stay empty",
                                 .status = 2,
                                 .importance = 4,
                                 .reporter = 1,
                                 .resolver = 3,
                                 .confirmer = 1,
                                 .dependencies = "2"}));
    // The first number is the issue, the second the user who wrote the note: user 3 is the Chen
    // Wei of SecondIssueThread.
    QVERIFY(
        IssueRows::AddNote(2, 3, QStringLiteral("2026-03-08 14:20:05"), QStringLiteral("Steps:\n1. Wrong password")));
    QVERIFY(IssueRows::AddNote(2, 2, QStringLiteral("2026-03-09 16:40:12"), QStringLiteral("Fixed.")));
    QVERIFY(IssueRows::AddFile(2, 3, QStringLiteral("log.txt"), "connect failed"));
    QVERIFY(IssueRows::AddFile(2, 2, QStringLiteral("screen.png"), QByteArray(64, '\x7f')));
}

// What the notes box shows for issue 2: the older note first, and for each note a line with its
// time and author, a blank line, the text and another blank line. The stored 2026-03-08 14:20:05
// becomes "March 08, 2026 at 14:20:05", the day keeping its two digits.
const QString SecondIssueThread =
    QStringLiteral("On March 08, 2026 at 14:20:05 Chen Wei wrote:\n\nSteps:\n1. Wrong password\n\n"
                   "On March 09, 2026 at 16:40:12 Bruno Keller wrote:\n\nFixed.\n\n");

// A field added to the form has to be named here or in FormBoxes, or VerifyFormCleared does not
// look at it.
const char* const FormEdits[] = {"Title",     "Product",   "Component", "Version", "Platform",
                                 "Milestone", "DependsOn", "Blocks",    "CcList",  "AttachmentNames"};
const char* const FormBoxes[] = {"Status", "Importance", "ReportedBy", "AssignedTo", "QaContact"};

// A failed check returns from this helper only. The test then counts as failed, but the lines
// after the call still run.
void VerifyFormCleared(const MainWindowDriver& window)
{
    QCOMPARE(window.IssueIdText(), QStringLiteral("ID#"));
    for (const char* name : FormEdits)
        QVERIFY2(window.Edit(name)->text().isEmpty(), name);
    // Both are checked because an editable box can show a text other than that of its current
    // entry. The name goes into the failure message to tell which box it was.
    for (const char* name : FormBoxes)
        QVERIFY2(window.Box(name)->currentIndex() == 0 && window.Box(name)->currentText() == u" ", name);
    QVERIFY(window.Notes()->toPlainText().isEmpty());
}

} // namespace

// Where a test uses UiHooks, it makes them before the window. They are thus in place for messages
// shown during the start, and are destroyed after the window.
class TestMainWindowStart : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_TEST_DATABASE(MainWindowDriver::Prepare(QStringLiteral("QuilletMainWindowStart"))); }

    void init() { StoreSampleRows(); }

    void startShowsNewestIssuesInBrowseMode()
    {
        UiHooks hooks;
        MainWindowDriver window;
        QVERIFY(window.Started());
        QVERIFY(window.Window().isVisible());
        QCOMPARE(window.Window().windowTitle(), QStringLiteral("Quillet"));
        QCOMPARE(window.ListedIds(), (QStringList{"3", "2", "1"}));
        // The list shows names for the stored codes and ids: status 5 is Resolved, importance 3 is
        // High and resolver 2 is Bruno Keller.
        QCOMPARE(window.RowTexts(1), (QStringList{"2", "Port is forgotten", "Resolved", "High", "Bruno Keller"}));
        QCOMPARE(window.RowTexts(2), (QStringList{"1", "Installer leaves a folder", "Closed", "Medium", " "}));
        QCOMPARE(window.SelectedRow(), -1);
        VerifyFormCleared(window);
        QCOMPARE(window.ButtonStates(), MainWindowDriver::BrowseButtons);
        QVERIFY(!window.Edit("Title")->isReadOnly());
        QVERIFY(window.Box("Status")->isEnabled());
        QVERIFY(!window.Notes()->isReadOnly());
        // Blocks takes no typing even in Browse mode, where Title does: its content comes from the
        // dependencies of other issues.
        QVERIFY(window.Edit("Blocks")->isReadOnly());
        QVERIFY(hooks.messages.isEmpty());
    }

    // The reads begin as the window is made and go on while it is shown; until they end,
    // clicks and keys do nothing, and then the window is filled and in Browse mode.
    void startReadsGoOnWhileTheWindowIsShown()
    {
        UiHooks hooks;
        // A second connection holds the issues table: the start's read of the issues waits for it.
        TableLock holder(WaitLimits::Window);
        QVERIFY(holder.IsHeld());

        CQuilletDlg window;
        // Waits until a SELECT is really held up by the lock. From here on the start cannot end
        // before the release.
        QTRY_VERIFY_WITH_TIMEOUT(holder.IsWaitedFor(QStringLiteral("SELECT")),
                                 WaitLimits::Milliseconds(WaitLimits::Window));
        const auto* list = window.findChild<QTableView*>(QStringLiteral("IssueList"));
        // The list may not have a model yet, which counts as no rows.
        const auto rowCount = [list] { return list->model() ? list->model()->rowCount() : 0; };
        auto* newButton = window.findChild<QPushButton*>(QStringLiteral("New"));
        QVERIFY(list && newButton);
        // Looked at while the start waits for its reads; the table is let go in any case.
        bool shownWhileReading = false;
        // No model has -1 rows, so a timer that did not run cannot pass for an empty list.
        int rowsWhileReading = -1;
        QString newCaptionAfterClick;
        bool shownAfterEscape = false;
        bool released = false;
        // OnInitDialog below does not return before the reads end, and they wait for the lock, so
        // the release has to come from events handled during that call. The results are only noted
        // here and checked later: a failed QVERIFY would leave the lambda before the release, and
        // the start would go on waiting.
        QTimer::singleShot(500, &window, [&] {
            shownWhileReading = window.isVisible();
            rowsWhileReading = rowCount();
            QTest::mouseClick(newButton, Qt::LeftButton);
            newCaptionAfterClick = newButton->text();
            QTest::keyClick(&window, Qt::Key_Escape);
            shownAfterEscape = window.isVisible();
            released = holder.Release();
        });
        QVERIFY(window.OnInitDialog());
        // Tells that the timer ran during the start and that the lock was given back, which the
        // checks of the noted values build on.
        QVERIFY(released);
        QVERIFY(shownWhileReading);
        QCOMPARE(rowsWhileReading, 0);
        QCOMPARE(newCaptionAfterClick, QStringLiteral("&New"));
        QVERIFY(shownAfterEscape);
        QVERIFY(window.isVisible());
        QCOMPARE(rowCount(), 3);
        // Still the same caption now that the window takes input again: the early click was
        // dropped, not kept until the start had ended.
        QCOMPARE(newButton->text(), QStringLiteral("&New"));
        QVERIFY(hooks.messages.isEmpty());
    }

    // A window closed before its start ended waits for the reads, also for one that
    // asks the user-interface thread, as the connection settings dialog does.
    void windowClosedBeforeItsStartWaitsForTheReads()
    {
        // With no server to reach, the reads end up in the connection-failed function, and that is
        // where the call to the user-interface thread is made.
        const UnreachableServer unreachable;
        // Static, so that the nested lambdas can use it without a capture. A static is initialised
        // just once, hence the assignment that follows.
        static bool askedOnGuiThread = false;
        askedOnGuiThread = false;
        SetDefaultConnectionFailedFunction([](const ConnectionFailure&) {
            // The reading thread waits here for the inner function's result. If the destructor of
            // the window simply blocked the main thread until the reads end, each thread would
            // wait for the other and the test would hang.
            return UiServices::OnGuiThread([] {
                askedOnGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
                return 0;
            });
        });
        {
            // Made and destroyed at once, without OnInitDialog: the reads run from the constructor
            // on, and the destructor has to see them through.
            const CQuilletDlg window;
        }
        // Looked at after the destructor has returned, so a true value means that the call was
        // served on the main thread before the window was gone.
        QVERIFY(askedOnGuiThread);
    }

    void boxesListTheCodesAndTheUsers()
    {
        MainWindowDriver window;
        const auto items = [](const QComboBox* box) {
            QStringList texts;
            for (int index = 0; index < box->count(); ++index)
                texts.append(box->itemText(index));
            return texts;
        };
        QCOMPARE(items(window.Box("Status")),
                 (QStringList{" ", "Assigned", "Opened", "Need info", "Not a bug", "Resolved", "Closed"}));
        QCOMPARE(items(window.Box("Importance")), (QStringList{" ", "Low", "Medium", "High", "Critical", "Urgent"}));
        // The sample rows have three users, yet the boxes list a fourth, whose name the test does
        // not know beforehand. It is read from the database once the window has been made.
        const QString account =
            TestDatabase::QueryValue(QStringLiteral("SELECT `fullname` FROM `IssueUser` WHERE `id` = 4;"));
        QVERIFY(!account.isEmpty());
        QStringList users{" ", "Alice Moreau", "Bruno Keller", "Chen Wei", account};
        // Leaves the blank entry in front and sorts the names after it, wherever the fourth one
        // falls.
        std::sort(users.begin() + 1, users.end());
        for (const char* name : {"ReportedBy", "AssignedTo", "QaContact"})
            QCOMPARE(items(window.Box(name)), users);
    }

    void listColumnsHaveTheirHeadersAndWidths()
    {
        MainWindowDriver window;
        const QTableView* list = window.List();
        const QAbstractItemModel* rows = list->model();
        const QStringList headers{"Issue ID", "Title", "Status", "Importance", "Assigned To"};
        const int widths[] = {60, 460, 100, 100, 200};
        QCOMPARE(rows->columnCount(), 5);
        for (int column = 0; column < 5; ++column) {
            QCOMPARE(rows->headerData(column, Qt::Horizontal).toString(), headers[column]);
            // A lower limit, not an exact width: a column may be wider. The next check asks that
            // the whole header fits, which depends on the font in use.
            QVERIFY(list->columnWidth(column) >= widths[column]);
            QVERIFY(list->columnWidth(column) >= list->horizontalHeader()->sectionSizeHint(column));
        }
        // The alignments are read from row 0; in an empty model its index would be invalid and
        // give no data.
        QVERIFY(rows->rowCount() > 0);
        // The mask drops the vertical part of the flags. AlignHCenter with AlignVCenter is 0x84,
        // for example, and leaves 0x04, which is AlignHCenter alone.
        const auto alignment = [rows](int column) {
            return rows->index(0, column).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask;
        };
        QCOMPARE(alignment(2), int(Qt::AlignHCenter));
        QCOMPARE(alignment(4), int(Qt::AlignLeft));
        QVERIFY(!list->horizontalHeader()->sectionsClickable());
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
    }

    void windowHasItsLimits()
    {
        MainWindowDriver window;
        // Blocks is not among these names, because it has to show longer lists, see
        // longBlocksListIsShownWhole.
        for (const char* name :
             {"Title", "Product", "Component", "Version", "Platform", "Milestone", "DependsOn", "CcList"})
            QVERIFY2(window.Edit(name)->maxLength() == 255, name);
    }

    void tabOrderFollowsTheForm()
    {
        MainWindowDriver window;
        // Only the active window has a focus widget; activation comes late on a busy machine.
        QVERIFY(QTest::qWaitForWindowActive(&window.Window()));
        // Gives the walk a known start, whichever widget had the focus before.
        QTest::mouseClick(window.Edit("Title"), Qt::LeftButton);
        QVERIFY(QApplication::focusWidget());
        QStringList visited{QApplication::focusWidget()->objectName()};
        // Nine steps from the first field give the ten names compared below.
        for (int step = 0; step < 9; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            // An editable box hands the focus to its text field.
            while (focused && focused->objectName().isEmpty())
                focused = focused->parentWidget();
            visited.append(focused ? focused->objectName() : QString());
        }
        QCOMPARE(visited, (QStringList{"Title", "Product", "Component", "Version", "Platform", "Status", "Importance",
                                       "Milestone", "ReportedBy", "AssignedTo"}));
    }

    void windowMenuOffersAboutAndSettings()
    {
        MainWindowDriver window;
        const QStringList entries = window.MenuEntries();
        QVERIFY(entries.contains(QStringLiteral("&About ...")));
        // indexOf gives -1 for an entry that is not there, and -1 is not greater than the place of
        // About. The one comparison thus covers both that Settings exists and that it comes later;
        // the check above it makes sure About has a place at all.
        QVERIFY(entries.indexOf(QStringLiteral("&Settings ...")) > entries.indexOf(QStringLiteral("&About ...")));
    }

    void clickOnRowShowsTheIssue()
    {
        UiHooks hooks;
        MainWindowDriver window;
        window.ClickRow(1);
        QCOMPARE(window.IssueIdText(), QStringLiteral("2"));
        QCOMPARE(window.Edit("Title")->text(), QStringLiteral("Port is forgotten"));
        QCOMPARE(window.Edit("Product")->text(), QStringLiteral("Client"));
        QCOMPARE(window.Edit("Component")->text(), QStringLiteral("Connection"));
        QCOMPARE(window.Edit("Version")->text(), QStringLiteral("1.1"));
        QCOMPARE(window.Edit("Platform")->text(), QStringLiteral("Linux"));
        QCOMPARE(window.Box("Status")->currentText(), QStringLiteral("Resolved"));
        QCOMPARE(window.Box("Importance")->currentText(), QStringLiteral("High"));
        QCOMPARE(window.Edit("Milestone")->text(), QStringLiteral("1.2"));
        QCOMPARE(window.Box("ReportedBy")->currentText(), QStringLiteral("Chen Wei"));
        QCOMPARE(window.Box("AssignedTo")->currentText(), QStringLiteral("Bruno Keller"));
        QCOMPARE(window.Box("QaContact")->currentText(), QStringLiteral("Alice Moreau"));
        QCOMPARE(window.Edit("DependsOn")->text(), QStringLiteral("1"));
        // Found through issue 3, which names issue 2 as its dependency. DependsOn above is the
        // issue's own stored list.
        QCOMPARE(window.Edit("Blocks")->text(), QStringLiteral("3"));
        QCOMPARE(window.Edit("CcList")->text(), QStringLiteral("alice@example.com bruno@example.com"));
        QCOMPARE(window.Edit("AttachmentNames")->text(), QStringLiteral("log.txt screen.png"));
        QCOMPARE(window.Notes()->toPlainText(), SecondIssueThread);
        QCOMPARE(window.ButtonStates(), MainWindowDriver::ViewButtons);
        QVERIFY(window.Edit("Title")->isReadOnly());
        QVERIFY(window.Notes()->isReadOnly());
        QVERIFY(!window.Box("Status")->isEnabled());
        QVERIFY(hooks.messages.isEmpty());
    }

    void issueWithoutNotesShowsEmptyBox()
    {
        MainWindowDriver window;
        // Issue 2 goes first, so that the form holds notes, file names and a Blocks entry, which
        // the click on issue 3 has to take away.
        window.ClickRow(1);
        window.ClickRow(0);
        QCOMPARE(window.IssueIdText(), QStringLiteral("3"));
        QVERIFY(window.Notes()->toPlainText().isEmpty());
        QVERIFY(window.Edit("AttachmentNames")->text().isEmpty());
        QVERIFY(window.Edit("Blocks")->text().isEmpty());
    }

    void clickBelowRowsEntersBrowse()
    {
        MainWindowDriver window;
        window.ClickRow(1);
        QCOMPARE(window.IssueIdText(), QStringLiteral("2"));
        // An issue is on show at this point, so there is a selection and a filled form for the
        // click to clear.
        window.ClickBelowRows();
        QCOMPARE(window.SelectedRow(), -1);
        VerifyFormCleared(window);
        QCOMPARE(window.ButtonStates(), MainWindowDriver::BrowseButtons);
        QVERIFY(!window.Edit("Title")->isReadOnly());
    }

    void clickingTheSameRowAgainReloadsWithoutDuplicates()
    {
        MainWindowDriver window;
        window.ClickRow(1);
        window.ClickRow(1);
        QCOMPARE(window.Notes()->toPlainText(), SecondIssueThread);
        // Stored while the issue is already on show, so just a new read of the notes can bring it
        // in. The two older notes must still appear once each.
        QVERIFY(IssueRows::AddNote(2, 1, QStringLiteral("2026-03-10 08:00:00"), QStringLiteral("Seen again.")));
        window.ClickRow(1);
        QCOMPARE(window.Notes()->toPlainText(),
                 SecondIssueThread +
                     QStringLiteral("On March 10, 2026 at 08:00:00 Alice Moreau wrote:\n\nSeen again.\n\n"));
    }

    void otherMouseButtonsDoNotChoose()
    {
        MainWindowDriver window;
        // Sent to the viewport, the part of a table view that gets the mouse events for its rows.
        QTest::mouseClick(window.List()->viewport(), Qt::RightButton, {}, window.CellRect(1, 1).center());
        QCOMPARE(window.SelectedRow(), -1);
        QCOMPARE(window.IssueIdText(), QStringLiteral("ID#"));
    }

    void codesOutsideTheirRangeShowASpace()
    {
        // The boxes have names for status 1 to 6 and importance 1 to 5: 9 lies past the end and 0
        // before the start. Both columns are expected to show a space instead.
        QVERIFY(IssueRows::AddIssue({.title = "Odd codes", .status = 9, .importance = 0}));
        MainWindowDriver window;
        QCOMPARE(window.RowTexts(0), (QStringList{"4", "Odd codes", " ", " ", " "}));
    }

    void storedListsAreShownAsStored_data()
    {
        QTest::addColumn<QString>("dependencies");
        QTest::addColumn<QString>("distribution");
        QTest::addColumn<bool>("dependenciesValid");
        QTest::addColumn<bool>("distributionValid");
        // The last two values say what each field's own pattern makes of its list. "4 12" passes,
        // while "04" fails for its leading zero and "1  2" for its second space.
        QTest::newRow("valid") << "4 12"
                               << "a.b@example.com" << true << true;
        QTest::newRow("leading zero, no address") << "04"
                                                  << "not an address" << false << false;
        QTest::newRow("double space") << "1  2"
                                      << "a@example.com  b@example.com" << false << false;
        // Here the numbers pass and the addresses fail, which shows that each field is marked for
        // itself.
        QTest::newRow("real addresses the pattern rejects") << "1 2"
                                                            << "a@example.com ann+qa@example.com" << true << false;
    }

    // A stored list is shown as stored; one its pattern rejects carries the invalid mark.
    void storedListsAreShownAsStored()
    {
        QFETCH(QString, dependencies);
        QFETCH(QString, distribution);
        QFETCH(bool, dependenciesValid);
        QFETCH(bool, distributionValid);
        QVERIFY(IssueRows::AddIssue({.title = "Lists", .dependencies = dependencies, .distribution = distribution}));
        MainWindowDriver window;
        window.ClickRow(0);
        QCOMPARE(window.IssueIdText(), QStringLiteral("4"));
        // The driver hands out the fields as plain line edits, but IsValid belongs to CBaseEdit.
        // The cast gives null for a field of another type, so the pointers are checked before
        // their use.
        auto* dependsOn = qobject_cast<FilterEdit::CBaseEdit*>(window.Edit("DependsOn"));
        auto* ccList = qobject_cast<FilterEdit::CBaseEdit*>(window.Edit("CcList"));
        QVERIFY(dependsOn && ccList);
        // An invalid list must come through unchanged: "1  2" still has both its spaces.
        QCOMPARE(dependsOn->text(), dependencies);
        QCOMPARE(ccList->text(), distribution);
        QCOMPARE(dependsOn->IsValid(), dependenciesValid);
        QCOMPARE(ccList->IsValid(), distributionValid);
    }

    void longBlocksListIsShownWhole()
    {
        QStringList blocks;
        // Forty ids of seven digits with 39 spaces between them make 319 characters, more than the
        // 255 the typed fields take. Each issue names 2000000 as its dependency before that issue
        // is stored.
        for (quint32 id = 1000001; id <= 1000040; ++id) {
            QVERIFY(IssueRows::AddIssue({.id = id, .title = "Blocks the newest", .dependencies = "2000000"}));
            blocks.append(QString::number(id));
        }
        // Has the greatest id of all the rows and is therefore row 0.
        QVERIFY(IssueRows::AddIssue({.id = 2000000, .title = "Blocked by many"}));
        MainWindowDriver window;
        window.ClickRow(0);
        QCOMPARE(window.IssueIdText(), QStringLiteral("2000000"));
        // Guards the test data: with a shorter list the next check could not tell whether a length
        // limit cuts the text.
        QVERIFY(blocks.join(u' ').size() > 255);
        QCOMPARE(window.Edit("Blocks")->text(), blocks.join(u' '));
    }

    void issueWithMissingUsersStillShows()
    {
        // None of the three ids has a user. Unlike user 0, whose name is a space, such a resolver
        // leaves the last column empty.
        QVERIFY(IssueRows::AddIssue({.title = "Orphan", .reporter = 77, .resolver = 78, .confirmer = 79}));
        MainWindowDriver window;
        QCOMPARE(window.RowTexts(0).last(), QString());
        // Issue 3 goes first because its users all exist: the boxes then hold choices that the
        // orphan has to set back to the blank entry.
        window.ClickRow(1);
        window.ClickRow(0);
        QCOMPARE(window.Edit("Title")->text(), QStringLiteral("Orphan"));
        for (const char* name : {"ReportedBy", "AssignedTo", "QaContact"})
            QVERIFY2(window.Box(name)->currentIndex() == 0, name);
    }

    void noteWithoutAuthorIsLeftOut()
    {
        // There is no user 55 to name in the line above the note. The expected text is that of the
        // two sample notes alone.
        QVERIFY(
            IssueRows::AddNote(2, 55, QStringLiteral("2026-03-09 17:00:00"), QStringLiteral("From a removed user")));
        MainWindowDriver window;
        window.ClickRow(1);
        QCOMPARE(window.Notes()->toPlainText(), SecondIssueThread);
    }

    void unreadableStoredTimeIsReportedAndEndsTheCommand()
    {
        // An empty SQL mode lets the zero date in, which the server refuses under a strict mode
        // with NO_ZERO_DATE. The setting holds for one session, so it goes in the same call as the
        // INSERT.
        QVERIFY(TestDatabase::Execute(
            {QStringLiteral("SET SESSION sql_mode = '';"),
             QStringLiteral(
                 "INSERT INTO `IssueNote` VALUES (DEFAULT, 3, 1, 4, '0000-00-00 00:00:00', COMPRESS('41000000'));")}));
        UiHooks hooks;
        MainWindowDriver window;
        // Issue 2 opens without a message: the unreadable time belongs to a note of issue 3 and
        // stops the loading of that issue alone.
        window.ClickRow(1);
        QCOMPARE(window.IssueIdText(), QStringLiteral("2"));
        QVERIFY(hooks.messages.isEmpty());
        window.ClickRow(0);
        QCOMPARE(hooks.messages.size(), 1);
        QCOMPARE(hooks.messages.first().icon, QMessageBox::Critical);
        QCOMPARE(hooks.messages.first().caption, QStringLiteral("Quillet"));
        QVERIFY(hooks.messages.first().text.startsWith(
            QStringLiteral("Error: A date stored in the database cannot be read")));
        // Nothing of the stopped load is shown, and nothing is left selected.
        VerifyFormCleared(window);
        QCOMPARE(window.ButtonStates(), MainWindowDriver::BrowseButtons);
        QCOMPARE(window.SelectedRow(), -1);
        // The error ended one command, not the window: the next click loads an issue as usual.
        window.ClickRow(1);
        QCOMPARE(window.Notes()->toPlainText(), SecondIssueThread);
    }

    void failedStartLeavesTheWindowOpenWithoutSettings()
    {
        UiHooks hooks;
        // Held by a pointer so that the window can be made inside the block, while the server is
        // out of reach, and live on after it, when the server is back.
        std::unique_ptr<MainWindowDriver> window;
        {
            UnreachableServer unreachable;
            window = std::make_unique<MainWindowDriver>();
            // Makes sure the start failed at the connection and did not end before trying one.
            QVERIFY(unreachable.Attempts() > 0);
        }
        QVERIFY(!window->Started());
        QVERIFY(window->Window().isVisible());
        QCOMPARE(window->MenuEntries().filter(QStringLiteral("&Settings ...")).size(), 0);
        QVERIFY(window->MenuEntries().contains(QStringLiteral("&About ...")));
        QVERIFY(!window->List()->model() || window->List()->model()->columnCount() == 0);

        // Without a selected issue these commands do nothing.
        ModalDialogCloser dialogs;
        // The server can be reached again by now, so it is the missing selection that stops these
        // commands. The caption of Change would show that editing had begun; a file request or a
        // dialog from the others is looked for after the loop.
        for (const char* name : {"Change", "SaveAs", "Attachments", "Print"}) {
            window->Press(name);
            QVERIFY2(window->Button("Change")->text() == u"&Change", name);
        }
        QVERIFY(hooks.saveFileRequests.isEmpty());
        QVERIFY(dialogs.Closed().isEmpty());
        // Still the three sample issues: none of the commands stored a new one.
        QCOMPARE(IssueRows::Count(QStringLiteral("IssueData")), 3);
        QVERIFY(window->Window().isVisible());
        window->Press("Exit");
        QVERIFY(!window->Window().isVisible());
        // Exit ends the dialog as a rejected one, not an accepted one, and the window is hidden
        // but still exists until the pointer lets it go.
        QCOMPARE(window->Window().result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestMainWindowStart)
#include "tst_mainwindow_start.moc"
