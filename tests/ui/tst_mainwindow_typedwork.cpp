// What the user typed in New or Change mode is never thrown away without asking: every way out of
// the edit asks Save, Discard or Cancel, Cancel keeps the edit exactly, Esc never ends the client,
// and a typed note outlives the end of the program as a draft offered at the next start.

#include "support/IssueRows.h"
#include "support/MainWindowDriver.h"
#include "support/TestDatabase.h"
#include "support/UiHooks.h"

#include "ui/QuilletDlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

using Button = QMessageBox::StandardButton;

// Two lines, so that comparing the note also shows whether its line break survived.
const QString TypedNote = QStringLiteral("Seen again after the update.\nTwice.");

// Leaves the edit one way; what the command does once the user let it go on is in its row.
void Leave(MainWindowDriver& window, const QString& way)
{
    if (way == u"click another row") {
        window.ClickRow(1);
    } else if (way == u"arrow key in the list") {
        // The list needs the focus first, because the arrow key must act on its current row.
        window.List()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window.List(), Qt::Key_Down);
    } else if (way == u"click below the rows") {
        window.ClickBelowRows();
    } else if (way == u"Esc") {
        window.PressKey(Qt::Key_Escape);
    } else if (way == u"Ctrl+Q") {
        // A window's keys work while it is the active one.
        QApplication::setActiveWindow(&window.Window());
        QTest::keyClick(window.Notes(), Qt::Key_Q, Qt::ControlModifier);
    } else if (way == u"close box") {
        // close() sends a close event that the window may refuse, so a cancelled close leaves it
        // visible.
        window.Window().close();
    } else {
        // Any other text is taken as the name of a button, such as "Refresh" or "Exit". The
        // Latin-1 copy lives until the call returns, which keeps its pointer valid.
        window.Press(way.toLatin1().constData());
    }
}

// Counts the boxes shown with the question icon and passes over the others. Tests that also
// compare messages.size() with 1 prove that nothing but the question appeared.
int Questions(const UiHooks& hooks)
{
    int questions = 0;
    for (const UiHooks::Message& message : hooks.messages)
        questions += message.icon == QMessageBox::Question ? 1 : 0;
    return questions;
}

} // namespace

// Each test sets the answers the hooks are to give, brings a window into New or Change mode or
// leaves it unedited, and then compares the boxes shown, the button states and the stored rows.
// The hooks are declared before the window where both are used in one block, so they are there
// when it is built and outlive it.
class TestMainWindowTypedWork : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Prepare() gives an empty string on success and otherwise the reason, which becomes the
        // failure text.
        const QString problem = MainWindowDriver::Prepare(QStringLiteral("QuilletMainWindowTypedWork"));
        if (!problem.isEmpty())
            QFAIL(qPrintable(problem));
    }

    void init()
    {
        // The tests click rows 0 to 2, so the list needs these three issues. Starting from a reset
        // database also lets them compare note counts with exact numbers such as 0 and 1.
        QVERIFY(TestDatabase::Reset());
        QVERIFY(IssueRows::AddUsers({QStringLiteral("Alice Moreau")}));
        for (const char* title : {"First issue", "Second issue", "Third issue"})
            QVERIFY(IssueRows::AddIssue({.title = title, .reporter = 1, .resolver = 1, .confirmer = 1}));
    }

    // Qt Test runs this after every data row, failed ones included, so a draft left by one row is
    // not offered in the next.
    void cleanup() { MainWindowDriver::ForgetDraft(); }

    void everyWayOutOfAnEditAsks_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("mode");
        // Eight ways in two modes make 16 rows, labelled like "New, Esc".
        for (const char* way : {"click another row", "arrow key in the list", "click below the rows", "Refresh", "Exit",
                                "Esc", "close box", "Ctrl+Q"}) {
            for (const char* mode : {"New", "Change"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1StringView(mode), QLatin1StringView(way))))
                    << way << mode;
        }
    }

    // Cancel, the default answer, keeps the mode, the fields and the note exactly as typed.
    void everyWayOutOfAnEditAsks()
    {
        QFETCH(QString, way);
        QFETCH(QString, mode);
        UiHooks hooks;
        hooks.answers = {Button::Cancel};
        MainWindowDriver window;
        // A row is selected even for the New rows, so the test starts from the same place in both
        // modes.
        window.ClickRow(0);
        window.Press(mode.toLatin1().constData());
        window.Type("Milestone", QStringLiteral("2.0"));
        window.TypeNote(TypedNote);
        // Both snapshots are taken after typing and before leaving. They hold the edited state,
        // and any change that the way out makes shows up as a difference.
        const QStringList buttons = window.ButtonStates();
        const QStringList form = window.FormTexts();
        Leave(window, way);
        QCOMPARE(Questions(hooks), 1);
        QCOMPARE(hooks.messages.size(), 1);
        QVERIFY(window.Window().isVisible());
        QCOMPARE(window.ButtonStates(), buttons);
        QCOMPARE(window.FormTexts(), form);
        QCOMPARE(window.Notes()->toPlainText(), TypedNote);
        // Change keeps its issue selected in row 0, while New has no selected row, which the
        // driver reports as -1.
        QCOMPARE(window.SelectedRow(), mode == u"Change" ? 0 : -1);
        // Cancel must not store the note either.
        QCOMPARE(IssueRows::Count(QStringLiteral("IssueNote")), 0);
    }

    void discardLetsTheCommandGoOn_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QStringList>("buttonsAfter");
        QTest::addColumn<bool>("visibleAfter");
        // The clicked row is opened once the edit is gone, so this ends in View. The next three
        // rows end in Browse, with no issue open.
        QTest::newRow("click another row") << "click another row" << MainWindowDriver::ViewButtons << true;
        QTest::newRow("Refresh") << "Refresh" << MainWindowDriver::BrowseButtons << true;
        // The button is pressed under the name "Exit", yet during an edit it leaves the edit and
        // the window stays open.
        QTest::newRow("Cancel button") << "Exit" << MainWindowDriver::BrowseButtons << true;
        QTest::newRow("Esc") << "Esc" << MainWindowDriver::BrowseButtons << true;
        // When the window closes, the buttons are not compared. The value here and in the next row
        // just fills the column.
        QTest::newRow("close box") << "close box" << MainWindowDriver::ChangeButtons << false;
        QTest::newRow("Ctrl+Q") << "Ctrl+Q" << MainWindowDriver::ChangeButtons << false;
    }

    void discardLetsTheCommandGoOn()
    {
        QFETCH(QString, way);
        QFETCH(QStringList, buttonsAfter);
        QFETCH(bool, visibleAfter);
        UiHooks hooks;
        // Set before the window is used, because the answer must be ready when the question comes
        // up.
        hooks.answers = {Button::Discard};
        MainWindowDriver window;
        window.ClickRow(0);
        window.Press("Change");
        window.TypeNote(TypedNote);
        Leave(window, way);
        QCOMPARE(Questions(hooks), 1);
        QCOMPARE(window.Window().isVisible(), visibleAfter);
        if (visibleAfter)
            QCOMPARE(window.ButtonStates(), buttonsAfter);
        // Discard lets the command go on without storing the typed note.
        QCOMPARE(IssueRows::Count(QStringLiteral("IssueNote")), 0);
    }

    // Save stores the issue with its note, then the command goes on.
    void saveStoresThenGoesOn()
    {
        UiHooks hooks;
        hooks.answers = {Button::Save};
        MainWindowDriver window;
        window.ClickRow(0);
        // Kept so that the end of the test can tell that another issue is shown.
        const QString shownId = window.IssueIdText();
        window.Press("Change");
        window.TypeNote(TypedNote);
        // Rows 0 and 2 are different issues, so this click must both store the first one and open
        // the third.
        window.ClickRow(2);
        QCOMPARE(Questions(hooks), 1);
        QCOMPARE(hooks.messages.size(), 1);
        // Exactly one note: the save happened, and it happened once.
        QCOMPARE(IssueRows::Count(QStringLiteral("IssueNote")), 1);
        QCOMPARE(window.ButtonStates(), MainWindowDriver::ViewButtons);
        QVERIFY(window.IssueIdText() != shownId);
        QCOMPARE(window.SelectedRow(), 2);
    }

    // Entering a mode and leaving it with nothing typed asks nothing.
    void nothingTypedAsksNothing_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("New") << "New";
        QTest::newRow("Change") << "Change";
    }

    void nothingTypedAsksNothing()
    {
        QFETCH(QString, mode);
        // No answers are set, since no question is expected.
        UiHooks hooks;
        MainWindowDriver window;
        window.ClickRow(0);
        window.Press(mode.toLatin1().constData());
        // With nothing typed, the click goes straight through to View of the second issue.
        window.ClickRow(1);
        QVERIFY(hooks.messages.isEmpty());
        QCOMPARE(window.ButtonStates(), MainWindowDriver::ViewButtons);
    }

    void escapeNeverEndsTheClient_data()
    {
        QTest::addColumn<bool>("view");
        QTest::newRow("Browse") << false;
        QTest::newRow("View") << true;
    }

    void escapeNeverEndsTheClient()
    {
        QFETCH(bool, view);
        UiHooks hooks;
        MainWindowDriver window;
        if (view)
            window.ClickRow(0);
        // Taken after the optional click, so Browse and View are each compared with their own
        // buttons.
        const QStringList buttons = window.ButtonStates();
        window.PressKey(Qt::Key_Escape);
        // Esc is sent a second time straight to the list, since a key that reaches the list first
        // may be handled differently from one sent through the driver.
        QTest::keyClick(window.List(), Qt::Key_Escape);
        QVERIFY(window.Window().isVisible());
        QCOMPARE(window.ButtonStates(), buttons);
        QVERIFY(hooks.messages.isEmpty());
    }

    void ctrlQEndsTheClientWhenNothingIsTyped()
    {
        UiHooks hooks;
        MainWindowDriver window;
        window.ClickRow(0);
        // The shortcut needs an active window, as in Leave().
        QApplication::setActiveWindow(&window.Window());
        QTest::keyClick(window.List(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!window.Window().isVisible());
        QVERIFY(hooks.messages.isEmpty());
    }

    void draftOfATypedNoteComesBackAtTheNextStart_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("New") << "New";
        QTest::newRow("Change") << "Change";
    }

    // The window goes away without any way out of the edit (as in a crash or a kill); the next
    // start offers the note again, in the mode and for the issue it was typed for.
    void draftOfATypedNoteComesBackAtTheNextStart()
    {
        QFETCH(QString, mode);
        // Declared outside the block because it must outlive the first window and be compared with
        // what the second one shows.
        QString shownId;
        {
            UiHooks hooks;
            MainWindowDriver window;
            window.ClickRow(1);
            shownId = window.IssueIdText();
            window.Press(mode.toLatin1().constData());
            window.TypeNote(TypedNote);
            // Typing alone asks nothing. The block then ends and destroys the window while the
            // note is still in the edit.
            QVERIFY(hooks.messages.isEmpty());
        }
        UiHooks hooks;
        // The question comes while the next window is being built, so its answer has to be in
        // place before the constructor runs.
        hooks.answers = {Button::Yes};
        MainWindowDriver again(MainWindowDriver::EarlierDraft::Offered);
        QCOMPARE(Questions(hooks), 1);
        QCOMPARE(again.Notes()->toPlainText(), TypedNote);
        // Accepting the draft puts the window back in the mode the note was typed in, not just the
        // text in the field.
        QCOMPARE(again.ButtonStates(),
                 mode == u"Change" ? MainWindowDriver::ChangeButtons : MainWindowDriver::NewButtons);
        // The New row has no issue to compare, so the number is checked for Change alone.
        if (mode == u"Change")
            QCOMPARE(again.IssueIdText(), shownId);
        // The steps below store the note with the Change button, so the New row ends here.
        if (mode == u"New")
            return;
        // Stored, the draft is gone.
        again.Press("Change");
        QCOMPARE(IssueRows::Count(QStringLiteral("IssueNote")), 1);
        // Fresh hooks start with an empty message list, so the question answered above does not
        // count against this start.
        UiHooks third;
        MainWindowDriver once(MainWindowDriver::EarlierDraft::Offered);
        QVERIFY(third.messages.isEmpty());
    }

    // A draft the user declines is not offered again.
    void declinedDraftIsGone()
    {
        {
            // Leaves a draft behind in the same way: the window is destroyed with the note typed
            // and no command given.
            MainWindowDriver window;
            window.ClickRow(0);
            window.Press("Change");
            window.TypeNote(TypedNote);
        }
        {
            UiHooks hooks;
            hooks.answers = {Button::No};
            MainWindowDriver again(MainWindowDriver::EarlierDraft::Offered);
            QCOMPARE(Questions(hooks), 1);
            // Declining leaves the window in Browse, with no edit opened.
            QCOMPARE(again.ButtonStates(), MainWindowDriver::BrowseButtons);
        }
        UiHooks hooks;
        // Offered is passed again, so the missing question shows that the draft is gone and not
        // that the offer was left out.
        MainWindowDriver third(MainWindowDriver::EarlierDraft::Offered);
        QVERIFY(hooks.messages.isEmpty());
    }
};

QTEST_MAIN(TestMainWindowTypedWork)
#include "tst_mainwindow_typedwork.moc"
