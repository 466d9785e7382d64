#include "support/IssueRows.h"
#include "support/MainWindowDriver.h"
#include "support/ServerFaults.h"
#include "support/TableLock.h"
#include "support/TestAccount.h"
#include "support/TestDatabase.h"
#include "support/UiHooks.h"
#include "support/WaitLimits.h"

#include "db/DatabaseConnector.h"
#include "ui/QuilletDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// Users 1 to 3, then the account running the tests (4, registered by the window's
// start). Issue 1 has one note; issue 2 depends on issue 1.
void StoreSampleRows()
{
    // A failing QVERIFY returns from this helper only. Since init() is the caller, Qt Test still
    // sees the failure and does not run the test function on half-filled tables.
    QVERIFY(TestDatabase::Reset());
    // The order gives the ids the rows below refer to: Alice Moreau is 1, Bruno Keller 2, Chen Wei
    // 3.
    QVERIFY(IssueRows::AddUsers(
        {QStringLiteral("Alice Moreau"), QStringLiteral("Bruno Keller"), QStringLiteral("Chen Wei")}));
    // Status 2 is listed as "Opened" and resolver 2 as "Bruno Keller"; the list row checked after
    // an update relies on both values.
    QVERIFY(IssueRows::AddIssue({.title = "Installer leaves a folder",
                                 .product = "Client",
                                 .component = "Setup",
                                 .status = 2,
                                 .importance = 3,
                                 .milestone = "1.1",
                                 .reporter = 1,
                                 .resolver = 2,
                                 .confirmer = 3,
                                 .distribution = "alice@example.com"}));
    // The dependency on 1 is what puts "2" in the Blocks field when issue 1 is clicked.
    QVERIFY(IssueRows::AddIssue(
        {.title = "Depends on the installer", .reporter = 2, .resolver = 3, .confirmer = 1, .dependencies = "1"}));
    // The fixed time is what allows the expected thread of issue 1 to be a constant.
    QVERIFY(IssueRows::AddNote(1, 1, QStringLiteral("2026-02-01 09:30:00"), QStringLiteral("It stays in the menu.")));
}

// An entry is a heading, an empty line, the text and another empty line. Entries follow each other
// with nothing between them, so a longer thread is this constant plus the next entry.
const QString FirstIssueThread =
    QStringLiteral("On February 01, 2026 at 09:30:00 Alice Moreau wrote:\n\nIt stays in the menu.\n\n");

// Read from the table because the name depends on who runs the tests. Call it after a window was
// started: the sample rows end at user 3, and row 4 does not exist before that.
QString AccountName()
{
    return TestDatabase::QueryValue(QStringLiteral("SELECT `fullname` FROM `IssueUser` WHERE `id` = 4;"));
}

// The thread entry of the newest stored note, dated as the server stored it.
QString NewestNoteEntry(const QString& text)
{
    // The time of a note stored by the window is unknown to the test, so the server formats it
    // into the heading: 2026-02-01 09:30:00 gives "On February 01, 2026 at 09:30:00". The newest
    // note is the one with the highest id. The text comes from the caller and is not read back
    // here.
    return TestDatabase::QueryValue(QStringLiteral(
               "SELECT CONCAT(DATE_FORMAT(n.`modified`, 'On %M %d, %Y at %H:%i:%s'), ' ', u.`fullname`, ' wrote:') "
               "FROM `IssueNote` n JOIN `IssueUser` u ON u.`id` = n.`author_id` ORDER BY n.`id` DESC LIMIT 1;")) +
           QStringLiteral("\n\n") + text + QStringLiteral("\n\n");
}

// Asks the database directly, so a check does not depend on what the form shows. The column name
// goes into the statement as it is; pass column names written in the test.
QString StoredIssueField(const QString& column, quint32 id)
{
    return TestDatabase::QueryValue(
        QStringLiteral("SELECT `%1` FROM `IssueData` WHERE `id` = %2;").arg(column).arg(id));
}

// Fills just the five texts an insert demands and leaves the boxes at the defaults that New sets.
// The window stays in New mode, so the next press of New stores issue 3.
void FillValidNewIssue(const MainWindowDriver& window)
{
    window.Press("New");
    window.Type("Title", QStringLiteral("Crash on start"));
    window.Type("Product", QStringLiteral("Client"));
    window.Type("Component", QStringLiteral("Start-up"));
    window.Type("Version", QStringLiteral("1.2"));
    window.Type("Platform", QStringLiteral("Linux"));
}

// The cursor shown at each failed connection attempt.
QList<Qt::CursorShape>& CursorsAtAttempts()
{
    // A static list, because a plain callback function has no test object to write to. It keeps
    // its entries from one data row to the next, so a test has to clear it before the part it
    // measures.
    static QList<Qt::CursorShape> shapes;
    return shapes;
}

// Counts the paint events a window and its children get.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& window) : m_Window(window) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->window() == &m_Window)
                ++count;
        }
        return false;
    }

private:
    QWidget& m_Window;
};

// Runs inside the connection attempt, which is the one moment to see the cursor: when the button
// press returns, the work is over.
int RecordCursor(const ConnectionFailure&)
{
    // overrideCursor() is null when no override is set. That is recorded as an arrow, so an
    // attempt without the wait cursor fails the comparison later.
    const QCursor* cursor = QApplication::overrideCursor();
    CursorsAtAttempts().append(cursor ? cursor->shape() : Qt::ArrowCursor);
    return 0;
}

} // namespace

class TestMainWindowEditing : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first init(), so the preparation is over when the tables are reset for
    // the first time.
    void initTestCase()
    {
        REQUIRE_TEST_DATABASE(MainWindowDriver::Prepare(QStringLiteral("QuilletMainWindowEditing")));
    }

    // Called before every test function and again before every data row, so an issue 3 stored by
    // one row is gone for the next.
    void init() { StoreSampleRows(); }

    void newShowsTheDefaultsAndInsertAtOnceReportsTheTitle()
    {
        // Declared before the window and therefore destroyed after it, so the hooks are there for
        // the window's whole life.
        UiHooks hooks;
        MainWindowDriver window;
        // Shows issue 1 first, so that the empty fields below prove that New cleared the form, not
        // that it was empty from the start.
        window.ClickRow(1);
        window.Press("New");
        QCOMPARE(window.ButtonStates(), MainWindowDriver::NewButtons);
        QCOMPARE(window.IssueIdText(), QStringLiteral("ID#"));
        // Passing the name to QVERIFY2 makes a failure say which of the ten fields still held a
        // text.
        for (const char* name : {"Title", "Product", "Component", "Version", "Platform", "Milestone", "DependsOn",
                                 "Blocks", "CcList", "AttachmentNames"})
            QVERIFY2(window.Edit(name)->text().isEmpty(), name);
        QVERIFY(window.Notes()->toPlainText().isEmpty());
        QCOMPARE(window.Box("Status")->currentText(), QStringLiteral("Assigned"));
        QCOMPARE(window.Box("Importance")->currentText(), QStringLiteral("Low"));
        // The three user boxes start with the account, so an issue inserted without touching them
        // stores id 4 three times.
        for (const char* name : {"ReportedBy", "AssignedTo", "QaContact"})
            QCOMPARE(window.Box(name)->currentText(), AccountName());

        // This second press is the insert. The title is the first text checked and is still empty,
        // so one warning appears, the mode stays New and the table keeps its two issues.
        window.Press("New");
        QCOMPARE(hooks.messages.size(), 1);
        QCOMPARE(hooks.messages.first().icon, QMessageBox::Warning);
        QCOMPARE(hooks.messages.first().caption, QStringLiteral("Quillet"));
        QCOMPARE(hooks.messages.first().text,
                 QStringLiteral("Error: Title field cannot be empty! Please fill it in and try again."));
        QCOMPARE(window.ButtonStates(), MainWindowDriver::NewButtons);
        QCOMPARE(IssueRows::Count(QStringLiteral("IssueData")), 2);
    }

    // The account's row, stored in other letter case, is the current user: a new
    // issue starts with it in the three boxes and stores its id.
    void accountStoredInOtherLetterCaseIsTheNewIssuesUser()
    {
        // If the swap changes nothing, the stored name equals the account name and the test would
        // show nothing about letter case, so it is skipped.
        const QString stored = SwapLetterCase(AccountOfThisProcess());
        if (stored == AccountOfThisProcess())
            QSKIP("the account name has no letters");
        // Added before the window starts, as user 4 after the three sample users, so that the
        // start finds the account already there.
        QVERIFY(IssueRows::AddUsers({stored}));
        UiHooks hooks;
        MainWindowDriver window;
        FillValidNewIssue(window);
        for (const char* name : {"ReportedBy", "AssignedTo", "QaContact"})
            QCOMPARE(window.Box(name)->currentText(), stored);
        window.Press("New");
        QVERIFY(hooks.messages.isEmpty());
        // Four users mean that the start took the existing row. A comparison that minded letter
        // case would have registered the account again as user 5.
        QCOMPARE(IssueRows::Count(QStringLiteral("IssueUser")), 4);
        for (const char* column : {"reporter_id", "resolver_id", "confirmer_id"})
            QCOMPARE(StoredIssueField(QString::fromLatin1(column), 3), QStringLiteral("4"));
    }

    // From row to row one more field is valid while the later ones stay wrong. The expected
    // message therefore proves the order of the checks as well as the check itself.
    void onlyTheFirstFailedCheckIsReported_data()
    {
        QTest::addColumn<QStringList>("texts");   // title, product, component, version, platform
        QTest::addColumn<QStringList>("choices"); // status, importance, reported by, assigned to, QA contact
        QTest::addColumn<QString>("message");
        // New preselects a status, an importance and the account, so the checks of the boxes could
        // not fail by themselves. These blank choices take the defaults away again.
        const QStringList none{" ", " ", " ", " ", " "};
        const QStringList all{"Opened", "High", "Alice Moreau", "Bruno Keller", "Chen Wei"};
        // All ten fields are wrong here and only the title may be reported.
        QTest::newRow("title") << QStringList{"", "", "", "", ""} << none
                               << "Error: Title field cannot be empty! Please fill it in and try again.";
        QTest::newRow("product") << QStringList{"T", "", "", "", ""} << none
                                 << "Error: Product field cannot be empty! Please fill it in and try again.";
        QTest::newRow("component") << QStringList{"T", "P", "", "", ""} << none
                                   << "Error: Component field cannot be empty! Please fill it in and try again.";
        QTest::newRow("version") << QStringList{"T", "P", "C", "", ""} << none
                                 << "Error: Version field cannot be empty! Please fill it in and try again.";
        QTest::newRow("platform") << QStringList{"T", "P", "C", "V", ""} << none
                                  << "Error: Platform field cannot be empty! Please fill it in and try again.";
        // With the five texts filled, the boxes come next. Status and Importance say "null" where
        // the user boxes say "empty"; the whole text is compared, so the wording counts.
        QTest::newRow("status") << QStringList{"T", "P", "C", "V", "X"} << none
                                << "Error: Status field cannot be null! Please select one and try again.";
        QTest::newRow("importance") << QStringList{"T", "P", "C", "V", "X"} << QStringList{"Opened", " ", " ", " ", " "}
                                    << "Error: Importance field cannot be null! Please select one and try again.";
        QTest::newRow("reported by") << QStringList{"T", "P", "C", "V", "X"}
                                     << QStringList{"Opened", "High", " ", " ", " "}
                                     << "Error: Reported By field cannot be empty! Please select one and try again.";
        QTest::newRow("assigned to") << QStringList{"T", "P", "C", "V", "X"}
                                     << QStringList{"Opened", "High", "Alice Moreau", " ", " "}
                                     << "Error: Assigned To field cannot be empty! Please select one and try again.";
        QTest::newRow("qa contact") << QStringList{"T", "P", "C", "V", "X"}
                                    << QStringList{"Opened", "High", "Alice Moreau", "Bruno Keller", " "}
                                    << "Error: QA Contact field cannot be empty! Please select one and try again.";
        // Three spaces count as empty, as a text is trimmed before it is checked. The other nine
        // fields are valid, so nothing else can cause the message.
        QTest::newRow("spaces only") << QStringList{"T", "P", "   ", "V", "X"} << all
                                     << "Error: Component field cannot be empty! Please fill it in and try again.";
        // A no-break space is not trimmed, so Product passes and the empty Component is the first
        // to fail. Were it trimmed, the message would name Product.
        QTest::newRow("a no-break space is a text")
            << QStringList{"T", "\u00a0", "", "V", "X"} << all
            << "Error: Component field cannot be empty! Please fill it in and try again.";
    }

    void onlyTheFirstFailedCheckIsReported()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, choices);
        QFETCH(QString, message);
        UiHooks hooks;
        MainWindowDriver window;
        window.Press("New");
        // The names stand in the order of the "texts" column, so a data row has to supply five
        // texts, and five choices for the boxes below.
        const char* const edits[] = {"Title", "Product", "Component", "Version", "Platform"};
        for (int field = 0; field < 5; ++field)
            window.Type(edits[field], texts[field]);
        const char* const boxes[] = {"Status", "Importance", "ReportedBy", "AssignedTo", "QaContact"};
        for (int field = 0; field < 5; ++field)
            window.Choose(boxes[field], choices[field]);
        window.TypeNote(QStringLiteral("A note"));
        // Taken after the last input, so the comparison below shows that the refused insert itself
        // changed no field.
        const QStringList before = window.FormTexts();

        window.Press("New");
        // One press gives one message, however many fields are wrong.
        QCOMPARE(hooks.messages.size(), 1);
        QCOMPARE(hooks.messages.first().text, message);
        QCOMPARE(window.FormTexts(), before);
        QCOMPARE(window.Notes()->toPlainText(), QStringLiteral("A note"));
        QCOMPARE(window.ButtonStates(), MainWindowDriver::NewButtons);
        // Neither the issue nor the typed note may reach the database when a check fails: the two
        // sample issues and the one sample note remain.
        QCOMPARE(IssueRows::Count(QStringLiteral("IssueData")), 2);
        QCOMPARE(IssueRows::Count(QStringLiteral("IssueNote")), 1);
    }

    void insertStoresTrimmedTextsTheSelectionsAndTheNote()
    {
        UiHooks hooks;
        MainWindowDriver window;
        window.Press("New");
        // The spaces and the tab around the title must be missing from the stored row, from the
        // form and from the list.
        window.Type("Title", QStringLiteral("  Crash on start \t"));
        window.Type("Product", QStringLiteral(" Client"));
        window.Type("Component", QStringLiteral("Start-up "));
        window.Type("Version", QStringLiteral("1.2"));
        window.Type("Platform", QStringLiteral("Linux"));
        // Blanks in an optional field are trimmed to an empty text and do not stop the insert,
        // unlike blanks in the five required fields.
        window.Type("Milestone", QStringLiteral("  "));
        window.Type("DependsOn", QStringLiteral("1 2"));
        window.Type("CcList", QStringLiteral("bruno@example.com"));
        window.Choose("Status", QStringLiteral("Opened"));
        window.Choose("Importance", QStringLiteral("Critical"));
        // The only user box changed here. The row must therefore hold resolver 2 and keep the
        // account's id 4 as reporter and confirmer.
        window.Choose("AssignedTo", QStringLiteral("Bruno Keller"));
        // After trimming, "It crashes." and "Every time." remain with one line break between them:
        // 11 + 1 + 11 = 23 UTF-16 units. With a closing zero unit that is 24 units of two bytes,
        // so the stored notesize is 48.
        window.TypeNote(QStringLiteral("\n  It crashes.\nEvery time.  \n"));
        window.Press("New");
        QVERIFY(hooks.messages.isEmpty());

        QCOMPARE(IssueRows::Count(QStringLiteral("IssueData")), 3);
        QCOMPARE(StoredIssueField(QStringLiteral("title"), 3), QStringLiteral("Crash on start"));
        QCOMPARE(StoredIssueField(QStringLiteral("product"), 3), QStringLiteral("Client"));
        QCOMPARE(StoredIssueField(QStringLiteral("component"), 3), QStringLiteral("Start-up"));
        QCOMPARE(StoredIssueField(QStringLiteral("milestone"), 3), QString());
        // The boxes are stored as numbers, not as their texts: "Opened" is 2 and "Critical" is 4.
        QCOMPARE(StoredIssueField(QStringLiteral("status"), 3), QStringLiteral("2"));
        QCOMPARE(StoredIssueField(QStringLiteral("importance"), 3), QStringLiteral("4"));
        QCOMPARE(StoredIssueField(QStringLiteral("reporter_id"), 3), QStringLiteral("4"));
        QCOMPARE(StoredIssueField(QStringLiteral("resolver_id"), 3), QStringLiteral("2"));
        QCOMPARE(StoredIssueField(QStringLiteral("confirmer_id"), 3), QStringLiteral("4"));
        QCOMPARE(StoredIssueField(QStringLiteral("dependencies"), 3), QStringLiteral("1 2"));
        QCOMPARE(StoredIssueField(QStringLiteral("distribution"), 3), QStringLiteral("bruno@example.com"));
        // Only space, tab and line breaks are trimmed from a note; its inner breaks stay.
        QCOMPARE(TestDatabase::QueryValue(QStringLiteral("SELECT `notesize` FROM `IssueNote` WHERE `issue_id` = 3;")),
                 QString::number(2 * (QStringLiteral("It crashes.\nEvery time.").size() + 1)));

        // A successful insert leaves New mode and shows the stored issue read-only, with its new
        // id and the trimmed texts.
        QCOMPARE(window.ButtonStates(), MainWindowDriver::ViewButtons);
        QCOMPARE(window.IssueIdText(), QStringLiteral("3"));
        QCOMPARE(window.Edit("Title")->text(), QStringLiteral("Crash on start"));
        QVERIFY(window.Edit("Title")->isReadOnly());
        // The list has the highest id first, so the new issue is row 0 and issue 1 has moved down
        // to row 2.
        QCOMPARE(window.ListedIds(), (QStringList{"3", "2", "1"}));
        QCOMPARE(window.RowTexts(0), (QStringList{"3", "Crash on start", "Opened", "Critical", "Bruno Keller"}));
        // The box no longer holds the bare typed text but the thread read back, with a heading
        // that names the author and the time.
        QCOMPARE(window.Notes()->toPlainText(), NewestNoteEntry(QStringLiteral("It crashes.\nEvery time.")));
        QVERIFY(window.Notes()->toPlainText().contains(AccountName() + QStringLiteral(" wrote:")));
    }

    void blankNoteIsNotStored()
    {
        MainWindowDriver window;
        FillValidNewIssue(window);
        // Trimming leaves nothing of this note, which must count as no note at all. The issue
        // itself is still stored.
        window.TypeNote(QStringLiteral("   \n"));
        window.Press("New");
        QCOMPARE(window.IssueIdText(), QStringLiteral("3"));
        // The one note is the sample note of issue 1.
        QCOMPARE(IssueRows::Count(QStringLiteral("IssueNote")), 1);
        QVERIFY(window.Notes()->toPlainText().isEmpty());
    }

    void changeKeepsTheFormAndEmptiesOnlyTheNotes()
    {
        MainWindowDriver window;
        window.ClickRow(1);
        QCOMPARE(window.Notes()->toPlainText(), FirstIssueThread);
        // Issue 1 has no such value of its own; the "2" comes from issue 2, which names 1 in its
        // dependencies.
        QCOMPARE(window.Edit("Blocks")->text(), QStringLiteral("2"));
        // The snapshot covers the form without the notes box, which is why the notes are compared
        // separately.
        const QStringList shown = window.FormTexts();
        window.Press("Change");
        QCOMPARE(window.ButtonStates(), MainWindowDriver::ChangeButtons);
        QCOMPARE(window.FormTexts(), shown);
        // In Change the box takes the text of a new note. If the old thread stayed in it, Update
        // would store that thread as another note.
        QVERIFY(window.Notes()->toPlainText().isEmpty());
        QVERIFY(!window.Edit("Title")->isReadOnly());
        QVERIFY(!window.Notes()->isReadOnly());
        QVERIFY(window.Box("Status")->isEnabled());
        // Blocks stays read-only even here, because it follows from the dependencies of other
        // issues.
        QVERIFY(window.Edit("Blocks")->isReadOnly());
    }

    void updateWithANoteShowsTheThreadEndingWithIt()
    {
        UiHooks hooks;
        MainWindowDriver window;
        window.ClickRow(1);
        window.Press("Change");
        // The space at the end must be trimmed by Update just as it is by an insert.
        window.Type("Title", QStringLiteral("Installer leaves an empty folder "));
        window.Choose("Importance", QStringLiteral("Urgent"));
        window.TypeNote(QStringLiteral("Second look:\nstill there."));
        // The second press of Change is the update.
        window.Press("Change");
        QVERIFY(hooks.messages.isEmpty());

        QCOMPARE(StoredIssueField(QStringLiteral("title"), 1), QStringLiteral("Installer leaves an empty folder"));
        QCOMPARE(StoredIssueField(QStringLiteral("importance"), 1), QStringLiteral("5"));
        QCOMPARE(window.ButtonStates(), MainWindowDriver::ViewButtons);
        QCOMPARE(window.IssueIdText(), QStringLiteral("1"));
        // The box was emptied for typing, so the old entry has to come back from the database,
        // followed by the new one.
        QCOMPARE(window.Notes()->toPlainText(),
                 FirstIssueThread + NewestNoteEntry(QStringLiteral("Second look:\nstill there.")));
        // Row 1 is issue 1, below issue 2. Its texts must be the new ones without a Refresh or a
        // new search.
        QCOMPARE(window.RowTexts(1),
                 (QStringList{"1", "Installer leaves an empty folder", "Opened", "Urgent", "Bruno Keller"}));
        // The stored issue carries no Blocks text until it is clicked again.
        QVERIFY(window.Edit("Blocks")->text().isEmpty());
        // The click looks up again which issues depend on issue 1, and finds issue 2.
        window.ClickRow(1);
        QCOMPARE(window.Edit("Blocks")->text(), QStringLiteral("2"));
    }

    void updateWithEmptyNotesStoresNoNote()
    {
        MainWindowDriver window;
        window.ClickRow(1);
        window.Press("Change");
        // A change of one optional field is enough for an update; the notes box stays as empty as
        // Change left it.
        window.Type("Milestone", QStringLiteral("2.0"));
        window.Press("Change");
        QCOMPARE(StoredIssueField(QStringLiteral("milestone"), 1), QStringLiteral("2.0"));
        QCOMPARE(IssueRows::Count(QStringLiteral("IssueNote")), 1);
        // The thread that Change took out of the box is shown again, with no empty entry added to
        // it.
        QCOMPARE(window.Notes()->toPlainText(), FirstIssueThread);
    }

    // An Update that waits for a table another connection holds leaves the window alive: its
    // timers fire and it paints, until the table is let go or the user cancels.
    void updateWaitingForALockedTableKeepsTheWindowPainting_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("table let go") << false;
        QTest::newRow("cancelled") << true;
    }

    void updateWaitingForALockedTableKeepsTheWindowPainting()
    {
        QFETCH(bool, cancel);
        UiHooks hooks;
        MainWindowDriver window;
        window.ClickRow(1);
        window.Press("Change");
        window.Type("Milestone", QStringLiteral("2.0"));

        TableLock holder(WaitLimits::Window);
        QVERIFY(holder.IsHeld());
        PaintCounter paints(window.Window());
        int ticksWhileWaiting = 0;
        int paintsWhileWaiting = 0;
        bool sawTheWait = false;
        QElapsedTimer waited;
        waited.start();
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, &window.Window(), [&] {
            window.Window().update();
            if (!sawTheWait && holder.IsWaitedFor(QStringLiteral("UPDATE"))) {
                sawTheWait = true;
                paints.count = 0;
            } else if (sawTheWait) {
                ++ticksWhileWaiting;
                paintsWhileWaiting = paints.count;
            }
            auto* progress = QApplication::activeModalWidget();
            const bool enough = sawTheWait && ticksWhileWaiting >= 10;
            if (enough && cancel && progress && progress->objectName() == u"Progress") {
                if (auto* button = progress->findChild<QPushButton*>())
                    QTest::mouseClick(button, Qt::LeftButton);
            } else if ((enough && !cancel) || waited.elapsed() > WaitLimits::Milliseconds(WaitLimits::Window)) {
                ticker.stop();
                holder.Release();
            }
        });
        ticker.start(50);
        window.Press("Change");
        ticker.stop();
        holder.Release();

        QVERIFY(sawTheWait);
        QVERIFY2(ticksWhileWaiting >= 10, qPrintable(QString::number(ticksWhileWaiting)));
        QVERIFY2(paintsWhileWaiting >= 5, qPrintable(QString::number(paintsWhileWaiting)));
        if (cancel) {
            QCOMPARE(window.ButtonStates(), MainWindowDriver::ChangeButtons);
            QCOMPARE(StoredIssueField(QStringLiteral("milestone"), 1), QStringLiteral("1.1"));
            QCOMPARE(hooks.messages.size(), 1);
            QVERIFY(hooks.messages.first().text.startsWith(QStringLiteral("Error: The issue could not be stored")));
        } else {
            QCOMPARE(window.ButtonStates(), MainWindowDriver::ViewButtons);
            QCOMPARE(StoredIssueField(QStringLiteral("milestone"), 1), QStringLiteral("2.0"));
            QVERIFY(hooks.messages.isEmpty());
        }
    }

    // Combines both edit modes with both ways to cancel. The mode is also the name of the button
    // that opens it.
    void cancelReturnsToBrowseWithTheFormCleared_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("escape");
        QTest::newRow("New, Cancel button") << "New" << false;
        QTest::newRow("New, Esc") << "New" << true;
        QTest::newRow("Change, Cancel button") << "Change" << false;
        QTest::newRow("Change, Esc") << "Change" << true;
    }

    void cancelReturnsToBrowseWithTheFormCleared()
    {
        QFETCH(QString, mode);
        QFETCH(bool, escape);
        // The typed title and note are thrown away once the user says so.
        UiHooks hooks;
        hooks.answers = {QMessageBox::Discard};
        MainWindowDriver window;
        window.ClickRow(1);
        window.Press(mode.toLatin1().constData());
        window.Type("Title", QStringLiteral("Typed but not stored"));
        window.TypeNote(QStringLiteral("Nor this"));
        if (escape)
            window.PressKey(Qt::Key_Escape);
        else
            window.Press("Exit");
        QCOMPARE(hooks.messages.size(), 1);
        QCOMPARE(hooks.messages.first().icon, QMessageBox::Question);
        QVERIFY(window.Window().isVisible());
        QCOMPARE(window.ButtonStates(), MainWindowDriver::BrowseButtons);
        QCOMPARE(window.IssueIdText(), QStringLiteral("ID#"));
        QVERIFY(window.Edit("Title")->text().isEmpty());
        QVERIFY(window.Notes()->toPlainText().isEmpty());
        QCOMPARE(window.Box("Status")->currentIndex(), 0);
        QCOMPARE(StoredIssueField(QStringLiteral("title"), 1), QStringLiteral("Installer leaves a folder"));
        QCOMPARE(IssueRows::Count(QStringLiteral("IssueData")), 2);
        QCOMPARE(IssueRows::Count(QStringLiteral("IssueNote")), 1);
    }

    void exitClosesTheWindowInBrowseAndView_data()
    {
        QTest::addColumn<bool>("view");
        QTest::newRow("Browse") << false;
        QTest::newRow("View") << true;
    }

    void exitClosesTheWindowInBrowseAndView()
    {
        QFETCH(bool, view);
        MainWindowDriver window;
        if (view)
            window.ClickRow(0);
        window.Press("Exit");
        QVERIFY(!window.Window().isVisible());
        QCOMPARE(window.Window().result(), int(QDialog::Rejected));
    }

    // With nothing typed there is nothing to ask: the close box ends the client also in New mode.
    void closeBoxEndsAnUntypedEdit()
    {
        UiHooks hooks;
        MainWindowDriver window;
        window.Press("New");
        QVERIFY(window.Window().close());
        QVERIFY(!window.Window().isVisible());
        QVERIFY(hooks.messages.isEmpty());
    }

    // Covers a text field and a drop-down box, and a mode without an edit as well as both edit
    // modes. The field column holds the object name used to find the widget.
    void enterInAFieldKeepsTheWindowAndTheEdits_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("field");
        QTest::newRow("Browse, Title") << "Browse"
                                       << "Title";
        QTest::newRow("New, Title") << "New"
                                    << "Title";
        QTest::newRow("New, Status") << "New"
                                     << "Status";
        QTest::newRow("Change, Depends on") << "Change"
                                            << "DependsOn";
    }

    void enterInAFieldKeepsTheWindowAndTheEdits()
    {
        QFETCH(QString, mode);
        QFETCH(QString, field);
        MainWindowDriver window;
        // Change needs an issue to work on, so a row is clicked first. Browse is the start mode
        // and needs no button.
        if (mode == u"Change")
            window.ClickRow(1);
        if (mode != u"Browse")
            window.Press(mode.toLatin1().constData());
        window.Type("Title", QStringLiteral("Typed text"));
        QWidget* target = window.Window().findChild<QWidget*>(field);
        target->setFocus(Qt::TabFocusReason);
        // Both snapshots are taken after typing and focusing, so any difference below comes from
        // the two keys.
        const QStringList buttons = window.ButtonStates();
        const QStringList texts = window.FormTexts();
        // Return is the main key and Enter the one on the keypad. A QDialog passes either on to
        // its default button, which in an edit could store or drop the form.
        window.PressKey(Qt::Key_Return);
        window.PressKey(Qt::Key_Enter);
        QVERIFY(window.Window().isVisible());
        // An accepted dialog would have the result 1.
        QCOMPARE(window.Window().result(), 0);
        QCOMPARE(window.ButtonStates(), buttons);
        QCOMPARE(window.FormTexts(), texts);
        QCOMPARE(IssueRows::Count(QStringLiteral("IssueData")), 2);
    }

    // The counterpart of the test before: Enter is ignored in the fields, but a button that has
    // the focus must still react to it.
    void enterOnAFocusedButtonPressesIt()
    {
        MainWindowDriver window;
        window.Button("New")->setFocus(Qt::TabFocusReason);
        window.PressKey(Qt::Key_Return);
        QCOMPARE(window.ButtonStates(), MainWindowDriver::NewButtons);
    }

    // Once the user discards what was typed; the question itself is tst_mainwindow_typedwork's.
    void clickOnARowLeavesAnEditWithoutSaving()
    {
        UiHooks hooks;
        hooks.answers = {QMessageBox::Discard};
        MainWindowDriver window;
        FillValidNewIssue(window);
        window.ClickRow(0);
        QCOMPARE(hooks.messages.size(), 1);
        QCOMPARE(window.ButtonStates(), MainWindowDriver::ViewButtons);
        QCOMPARE(window.IssueIdText(), QStringLiteral("2"));
        QCOMPARE(IssueRows::Count(QStringLiteral("IssueData")), 2);
    }

    void printDoesNothing()
    {
        UiHooks hooks;
        MainWindowDriver window;
        window.ClickRow(1);
        // Issue 1 is open with all its texts, so a command that cleared or reloaded the form could
        // be noticed.
        const QStringList texts = window.FormTexts();
        window.Press("Print");
        QCOMPARE(window.ButtonStates(), MainWindowDriver::ViewButtons);
        QCOMPARE(window.FormTexts(), texts);
        QCOMPARE(window.Notes()->toPlainText(), FirstIssueThread);
        QVERIFY(hooks.messages.isEmpty());
    }

    // The command is the button to press; for the insert and the update it is the second press
    // that reaches the database.
    void databaseWorkShowsTheWaitCursor_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("Search") << "Search";
        QTest::newRow("Insert") << "New";
        QTest::newRow("Update") << "Change";
    }

    void databaseWorkShowsTheWaitCursor()
    {
        QFETCH(QString, command);
        const QByteArray button = command.toLatin1();
        UiHooks hooks;
        MainWindowDriver window;
        // Each branch brings the window to the point where one more press goes to the server. An
        // incomplete new issue would be stopped by the field checks and never connect.
        if (command == u"Search") {
            window.Type("Title", QStringLiteral("Installer"));
        } else if (command == u"New") {
            FillValidNewIssue(window);
        } else {
            window.ClickRow(1);
            window.Press("Change");
        }
        // Drops the cursors recorded by earlier data rows; the attempts that count start below.
        CursorsAtAttempts().clear();
        {
            // The fault ends with the braces, so the server can be reached again when the window
            // is destroyed.
            UnreachableServer unreachable;
            SetDefaultConnectionFailedFunction(RecordCursor);
            window.Press(button.constData());
        }
        // Without an attempt the loop below would have nothing to compare and pass, so an empty
        // list has to fail first.
        QVERIFY(!CursorsAtAttempts().isEmpty());
        for (const Qt::CursorShape shape : CursorsAtAttempts())
            QCOMPARE(shape, Qt::WaitCursor);
        // The wait cursor must also be taken away when the work fails, or it would stay over the
        // whole application.
        QVERIFY(!QApplication::overrideCursor());
    }

    // Crosses a refused statement and a lost server with insert and update. The buttons column is
    // the mode the window has to stay in.
    void failedStoreKeepsTheModeAndTheForm_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("fault");
        for (const char* fault : {"rejected", "unreachable"}) {
            QTest::addRow("Insert, %s", fault) << "New"
                                               << "INSERT" << MainWindowDriver::NewButtons << fault;
            QTest::addRow("Update, %s", fault) << "Change"
                                               << "UPDATE" << MainWindowDriver::ChangeButtons << fault;
        }
    }

    void failedStoreKeepsTheModeAndTheForm()
    {
        QFETCH(QString, mode);
        QFETCH(QString, statement);
        QFETCH(QStringList, buttons);
        QFETCH(QString, fault);
        const QByteArray button = mode.toLatin1();
        UiHooks hooks;
        MainWindowDriver window;
        if (mode == u"New") {
            FillValidNewIssue(window);
        } else {
            window.ClickRow(1);
            window.Press("Change");
            // A new title, so that the unchanged title in the database proves that the failed
            // update wrote nothing.
            window.Type("Title", QStringLiteral("Renamed"));
        }
        window.TypeNote(QStringLiteral("Why"));
        const QStringList texts = window.FormTexts();
        {
            // The fault lasts to the closing brace only, which lets the second press below
            // succeed.
            ServerFault serverFault(fault, QStringLiteral("IssueData"), statement);
            QVERIFY(serverFault.IsActive());
            window.Press(button.constData());
        }
        QCOMPARE(hooks.messages.size(), 1);
        QCOMPARE(hooks.messages.first().icon, QMessageBox::Critical);
        QCOMPARE(hooks.messages.first().caption, QStringLiteral("Quillet"));
        // Only the part common to both faults is compared, as the reason differs between a refusal
        // and a lost connection.
        QVERIFY(hooks.messages.first().text.contains(QStringLiteral("could not be stored")));
        QCOMPARE(window.ButtonStates(), buttons);
        QCOMPARE(window.FormTexts(), texts);
        QCOMPARE(window.Notes()->toPlainText(), QStringLiteral("Why"));
        // The list must not show an issue, or a changed title, that was never stored.
        QCOMPARE(window.ListedIds(), (QStringList{"2", "1"}));
        QCOMPARE(StoredIssueField(QStringLiteral("title"), 1), QStringLiteral("Installer leaves a folder"));
        QCOMPARE(IssueRows::Count(QStringLiteral("IssueData")), 2);
        QCOMPARE(IssueRows::Count(QStringLiteral("IssueNote")), 1);

        // Nothing was lost: the same form is stored once the server takes it.
        window.Press(button.constData());
        // Still the one message of the first attempt; the second press added none.
        QCOMPARE(hooks.messages.size(), 1);
        QCOMPARE(window.ButtonStates(), MainWindowDriver::ViewButtons);
        // The sample note and this one. A count of three would mean that the failed attempt had
        // stored the note too.
        QCOMPARE(IssueRows::Count(QStringLiteral("IssueNote")), 2);
        // An updated issue 1 has its older entry in front and a new issue has none; the end of the
        // thread is the same for both.
        QVERIFY(window.Notes()->toPlainText().endsWith(NewestNoteEntry(QStringLiteral("Why"))));
    }
};

// Generates main() with an application object for widgets. The include after it is needed because
// the Q_OBJECT class is declared in a source file, whose generated code must be compiled along
// with it.
QTEST_MAIN(TestMainWindowEditing)
#include "tst_mainwindow_editing.moc"
