// The window as a desktop application of today: a menu bar and a toolbar with the commands and
// their keys, a title naming the issue shown, borders the user moves, the whole text of a cut
// cell as its tooltip, and the thread in sight while a note is typed.

#include "support/IssueRows.h"
#include "support/MainWindowDriver.h"
#include "support/TestDatabase.h"
#include "support/UiHooks.h"

#include "ui/QuilletDlg.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

namespace {

// The starting points of the data-driven tests. A freshly built window is already in Browse, so
// Enter has nothing to do for it; the other three are reached from there.
enum class Mode { Browse, New, Change, View };

// Reaches a mode as the user would: a click on the newest issue, New, Change.
void Enter(const MainWindowDriver& window, Mode mode)
{
    // The click has to come before the press on Change below, because Change is off until an issue
    // is shown. Row 0 is issue 2, "Short", as init() adds it last and the list has the newest on
    // top.
    if (mode == Mode::View || mode == Mode::Change)
        window.ClickRow(0);
    // New is pressed straight from Browse, with no issue selected first.
    if (mode == Mode::New)
        window.Press("New");
    if (mode == Mode::Change)
        window.Press("Change");
}

// Found by object name; null when the window has no such menu bar, so callers check it before use.
QMenuBar* MenuBar(const MainWindowDriver& window)
{
    return window.Window().findChild<QMenuBar*>(QStringLiteral("MenuBar"));
}

// Looks only at the menu's own entries, not at those of a submenu. A missing menu bar, menu or
// entry gives null, which lets a test fail at its QVERIFY instead of crashing.
QAction* MenuAction(const MainWindowDriver& window, const char* menuName, const char* actionName)
{
    const auto* menu = MenuBar(window) ? MenuBar(window)->findChild<QMenu*>(QLatin1StringView(menuName)) : nullptr;
    // Without a menu the loop runs over an empty list and falls through to the null below.
    for (QAction* action : menu ? menu->actions() : QList<QAction*>()) {
        if (action->objectName() == QLatin1StringView(actionName))
            return action;
    }
    return nullptr;
}

// "on NewAction &New" for each entry of the Issue and File menus, in menu order.
QStringList EntryStates(const MainWindowDriver& window)
{
    QStringList states;
    // A text no expected list holds, so the comparison fails and its output names the reason.
    if (!MenuBar(window))
        return {QStringLiteral("(no menu bar)")};
    // Issue comes before File, though the menu bar has them the other way round. The expected
    // lists follow this order: seven Issue entries, then three File entries.
    for (const char* menuName : {"IssueMenu", "FileMenu"}) {
        for (const QAction* action : MenuBar(window)->findChild<QMenu*>(QLatin1StringView(menuName))->actions()) {
            // Separators and submenus are no commands, and Quit is left out because the expected
            // lists do not name it. A command added to either menu does show up here and must be
            // added to all four lists.
            if (action->isSeparator() || action->menu() || action->objectName() == u"QuitAction")
                continue;
            // All three values go into one arg() call, which fills the places in a single pass, so
            // a "%1" inside an entry's text would stay as it is.
            states.append(QStringLiteral("%1 %2 %3")
                              .arg(action->isEnabled() ? u"on" : u"off", action->objectName(), action->text()));
        }
    }
    return states;
}

// Null when there is no toolbar, when the action is not on it, or when the widget made for the
// action is not a QToolButton.
QToolButton* ToolButton(const MainWindowDriver& window, const char* actionName)
{
    auto* toolBar = window.Window().findChild<QToolBar*>(QStringLiteral("ToolBar"));
    for (QAction* action : toolBar ? toolBar->actions() : QList<QAction*>()) {
        if (action->objectName() == QLatin1StringView(actionName))
            return qobject_cast<QToolButton*>(toolBar->widgetForAction(action));
    }
    return nullptr;
}

// The tooltip the list shows for a cell, as after the mouse rested on it.
QString TipOfCell(const MainWindowDriver& window, int row, int column)
{
    // Qt may take a moment to take a tip down. One left from an earlier call would be read below
    // as the tip of this cell, hence the wait.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("(an earlier tip stays)");
    // An item view gets its mouse and help events through its viewport, so the cell's position is
    // taken in viewport coordinates, and the global one is mapped from there.
    QWidget* viewport = window.List()->viewport();
    const QPoint at = window.CellRect(row, column).center();
    QHelpEvent event(QEvent::ToolTip, at, viewport->mapToGlobal(at));
    // sendEvent returns only after the event was handled, so whether a tip is up can be asked
    // right away.
    QApplication::sendEvent(viewport, &event);
    // An empty string stands for "no tip", which is what the tests compare with for cells that
    // fit.
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Drags the handle of a splitter by offset with the mouse.
void DragHandle(QSplitter* splitter, const QPoint& offset)
{
    // A splitter's handle 0 is always hidden; handle 1 is the border between the first and the
    // second widget.
    QWidget* handle = splitter->handle(1);
    const QPoint start = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, start);
    // A stop halfway makes this a drag with steps, as a hand would do it: an offset of (0, 60)
    // goes through (0, 30). Callers ask for a shift a little below the offset, not for the exact
    // number of pixels.
    QTest::mouseMove(handle, start + offset / 2);
    QTest::mouseMove(handle, start + offset);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, start + offset);
}

// The title of issue 1, which stands in row 1 of the list. It must stay too long for the column at
// its first width, or cutCellShowsItsWholeText has no cut cell to test.
const QString LongTitle = QStringLiteral("The list cuts a title that runs on past the width of its column, so that "
                                         "its end can only be read in the form or in a tooltip");

} // namespace

// Lets a Mode travel through a QTest data column and QFETCH. The macro has to stand at global
// scope, outside the namespace above.
Q_DECLARE_METATYPE(Mode)

class TestMainWindowMenus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_TEST_DATABASE(MainWindowDriver::Prepare(QStringLiteral("QuilletMainWindowMenus"))); }

    // Runs before each test function and again before each of its data rows, so a test may change
    // the rows freely. The tests rely on the ids that follow from this order: user 1, issue 1 with
    // the long title, issue 2 with the short one.
    void init()
    {
        QVERIFY(TestDatabase::Reset());
        QVERIFY(IssueRows::AddUsers({QStringLiteral("Alice Moreau")}));
        QVERIFY(IssueRows::AddIssue({.title = LongTitle, .reporter = 1, .resolver = 1, .confirmer = 1}));
        QVERIFY(IssueRows::AddIssue({.title = "Short", .reporter = 1, .resolver = 1, .confirmer = 1}));
        // Both notes belong to issue 2, the one a click on row 0 opens; the thread test needs them
        // there.
        QVERIFY(IssueRows::AddNote(2, 1, QStringLiteral("2026-03-04 05:06:07"), QStringLiteral("First note.")));
        QVERIFY(IssueRows::AddNote(2, 1, QStringLiteral("2026-03-05 05:06:07"), QStringLiteral("Second note.")));
    }

    // The texts carry their "&" mnemonics. Keys are written as QKeySequence lists them, and an
    // empty string means the entry has no key at all.
    void menuBarNamesTheCommandsWithTheirKeys_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("keys");
        // The row is named after its action, so a failure tells which entry is wrong. QTest turns
        // the plain C strings into the QString the columns ask for.
        const auto row = [](const char* menu, const char* action, const char* text, const char* keys) {
            QTest::newRow(action) << menu << action << text << keys;
        };
        row("FileMenu", "SaveAsAction", "&Save as ...", "Ctrl+S");
        row("FileMenu", "PrintPreviewAction", "Print pre&view ...", "Ctrl+Shift+P");
        row("FileMenu", "PrintAction", "&Print ...", "Ctrl+P");
        row("FileMenu", "QuitAction", "&Quit", "Ctrl+Q");
        row("EditMenu", "SettingsAction", "&Settings ...", "");
        row("IssueMenu", "NewAction", "&New", "Ctrl+N");
        // Two keys for one command are joined by "; " in the order the action holds them, so
        // swapping them in the window fails this row.
        row("IssueMenu", "ChangeAction", "&Change", "Ctrl+E; F2");
        // Qt tells the main Return key from the Enter of the keypad, so both are listed. The text
        // is the one of Browse; New and Change replace it by "&Insert" and "&Update".
        row("IssueMenu", "StoreAction", "Insert or Up&date", "Ctrl+Return; Ctrl+Enter");
        row("IssueMenu", "CancelAction", "&Cancel", "Esc");
        row("IssueMenu", "AttachmentsAction", "A&ttachments ...", "");
        row("IssueMenu", "RefreshAction", "&Refresh", "F5");
        row("IssueMenu", "SearchAction", "&Search", "Ctrl+F");
        row("HelpMenu", "AboutAction", "&About ...", "");
    }

    void menuBarNamesTheCommandsWithTheirKeys()
    {
        QFETCH(QString, menu);
        QFETCH(QString, action);
        QFETCH(QString, text);
        QFETCH(QString, keys);
        // Made before the window here and in every test, so that it is destroyed after it and is
        // still there while the window closes.
        UiHooks hooks;
        MainWindowDriver window;
        QVERIFY(MenuBar(window));
        QStringList titles;
        // The whole row of titles is compared, so a menu added, dropped or moved fails each data
        // row.
        for (const QAction* entry : MenuBar(window)->actions())
            titles.append(entry->text());
        QCOMPARE(titles, (QStringList{"&File", "&Edit", "&Issue", "&View", "&Help"}));
        const QAction* entry = MenuAction(window, qPrintable(menu), qPrintable(action));
        QVERIFY(entry);
        QCOMPARE(entry->text(), text);
        // PortableText gives the same key names on each platform and in each language.
        QCOMPARE(QKeySequence::listToString(entry->shortcuts(), QKeySequence::PortableText), keys);
    }

    // Each mode's set-up leaves the entries working where their buttons work.
    void menuEntriesFollowTheMode_data()
    {
        // The lists are in the order EntryStates walks the menus, and each string must match in
        // state, name and text.
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QStringList>("states");
        // Search is on in this mode only, while Refresh is on in all four.
        QTest::newRow("Browse") << Mode::Browse
                                << QStringList{"on NewAction &New",
                                               "off ChangeAction &Change",
                                               "off StoreAction Insert or Up&date",
                                               "off CancelAction &Cancel",
                                               "off AttachmentsAction A&ttachments ...",
                                               "on RefreshAction &Refresh",
                                               "on SearchAction &Search",
                                               "off SaveAsAction &Save as ...",
                                               "off PrintPreviewAction Print pre&view ...",
                                               "off PrintAction &Print ..."};
        // New and Change differ in two entries: here the store entry reads "&Insert" and
        // Attachments is off; in Change it reads "&Update" and Attachments is on.
        QTest::newRow("New") << Mode::New
                             << QStringList{"off NewAction &New",
                                            "off ChangeAction &Change",
                                            "on StoreAction &Insert",
                                            "on CancelAction &Cancel",
                                            "off AttachmentsAction A&ttachments ...",
                                            "on RefreshAction &Refresh",
                                            "off SearchAction &Search",
                                            "off SaveAsAction &Save as ...",
                                            "off PrintPreviewAction Print pre&view ...",
                                            "off PrintAction &Print ..."};
        QTest::newRow("Change") << Mode::Change
                                << QStringList{"off NewAction &New",
                                               "off ChangeAction &Change",
                                               "on StoreAction &Update",
                                               "on CancelAction &Cancel",
                                               "on AttachmentsAction A&ttachments ...",
                                               "on RefreshAction &Refresh",
                                               "off SearchAction &Search",
                                               "off SaveAsAction &Save as ...",
                                               "off PrintPreviewAction Print pre&view ...",
                                               "off PrintAction &Print ..."};
        // The three File entries work only here, with an issue shown and not being edited. The
        // store entry is off again and back to its neutral text.
        QTest::newRow("View") << Mode::View
                              << QStringList{"on NewAction &New",
                                             "on ChangeAction &Change",
                                             "off StoreAction Insert or Up&date",
                                             "off CancelAction &Cancel",
                                             "on AttachmentsAction A&ttachments ...",
                                             "on RefreshAction &Refresh",
                                             "off SearchAction &Search",
                                             "on SaveAsAction &Save as ...",
                                             "on PrintPreviewAction Print pre&view ...",
                                             "on PrintAction &Print ..."};
    }

    void menuEntriesFollowTheMode()
    {
        QFETCH(Mode, mode);
        QFETCH(QStringList, states);
        UiHooks hooks;
        MainWindowDriver window;
        Enter(window, mode);
        QCOMPARE(EntryStates(window), states);
    }

    // A menu entry clicked runs the command its button runs, as the mode table has it.
    void menuEntryRunsItsCommand_data()
    {
        // Each row gives the mode to start in, an entry of the Issue menu that is on in that mode,
        // and the button states expected afterwards, which tell the mode the window ended in.
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("New in Browse") << Mode::Browse << "NewAction" << MainWindowDriver::NewButtons;
        QTest::newRow("Change in View") << Mode::View << "ChangeAction" << MainWindowDriver::ChangeButtons;
        // Nothing was edited, and Update still ends in View with the issue shown.
        QTest::newRow("Update in Change") << Mode::Change << "StoreAction" << MainWindowDriver::ViewButtons;
        QTest::newRow("Cancel in New") << Mode::New << "CancelAction" << MainWindowDriver::BrowseButtons;
        // Refresh does not keep the issue open: the window goes from View back to Browse.
        QTest::newRow("Refresh in View") << Mode::View << "RefreshAction" << MainWindowDriver::BrowseButtons;
    }

    void menuEntryRunsItsCommand()
    {
        QFETCH(Mode, mode);
        QFETCH(QString, action);
        QFETCH(QStringList, buttons);
        UiHooks hooks;
        MainWindowDriver window;
        Enter(window, mode);
        // The menu is fixed, so a row for an entry of another menu would need a column of its own
        // for it.
        window.ChooseMenuEntry("IssueMenu", qPrintable(action));
        QCOMPARE(window.ButtonStates(), buttons);
        // The button states alone would not tell a command that worked from one that also
        // complained.
        QVERIFY(hooks.messages.isEmpty());
    }

    void toolBarRunsTheCommands()
    {
        UiHooks hooks;
        MainWindowDriver window;
        QToolButton* newTool = ToolButton(window, "NewAction");
        QVERIFY(newTool);
        // Cancel must be off before New is clicked; otherwise finding it on afterwards would not
        // show that the toolbar follows the mode.
        QVERIFY(ToolButton(window, "CancelAction") && !ToolButton(window, "CancelAction")->isEnabled());
        QTest::mouseClick(newTool, Qt::LeftButton);
        QCOMPARE(window.ButtonStates(), MainWindowDriver::NewButtons);
        // Looked up anew after the change of mode instead of keeping a pointer from before it.
        QToolButton* cancelTool = ToolButton(window, "CancelAction");
        QVERIFY(cancelTool && cancelTool->isEnabled());
        QTest::mouseClick(cancelTool, Qt::LeftButton);
        QCOMPARE(window.ButtonStates(), MainWindowDriver::BrowseButtons);
    }

    // Hidden, the toolbar takes none of the keys with it; the status bar hides as well.
    void viewMenuHidesToolBarAndStatusBar()
    {
        UiHooks hooks;
        MainWindowDriver window;
        auto* toolBar = window.Window().findChild<QToolBar*>(QStringLiteral("ToolBar"));
        auto* statusBar = window.Window().findChild<QStatusBar*>(QStringLiteral("StatusBar"));
        // isVisible() is true only when the window itself is shown too, so this also makes sure
        // that the later "not visible" comes from the menu entry.
        QVERIFY(toolBar && toolBar->isVisible());
        QVERIFY(statusBar->isVisible());
        window.ChooseMenuEntry("ViewMenu", "ToolBarAction");
        QVERIFY(!toolBar->isVisible());
        window.ChooseMenuEntry("ViewMenu", "StatusBarAction");
        QVERIFY(!statusBar->isVisible());
        // Ctrl+N is typed with both bars hidden. It would do nothing if the key hung on the
        // toolbar alone.
        QTest::keyClick(window.List(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(window.ButtonStates(), MainWindowDriver::NewButtons);
        // The same entry brings the bar back, here while the window is in New mode.
        window.ChooseMenuEntry("ViewMenu", "ToolBarAction");
        QVERIFY(toolBar->isVisible());
    }

    // Cut, Copy and Paste of the Edit menu work on the field with the focus; a read-only one is
    // copied from only.
    void editMenuWorksOnTheFocusedField()
    {
        UiHooks hooks;
        MainWindowDriver window;
        QVERIFY(MenuBar(window));
        // The Edit entries name no field, so what follows depends on Title keeping the focus after
        // the typing and while the menus are used.
        window.Type("Title", QStringLiteral("Typed words"));
        window.ChooseMenuEntry("EditMenu", "SelectAllAction");
        window.ChooseMenuEntry("EditMenu", "CutAction");
        // The empty field shows that Cut took the selected text out; the Paste below shows that it
        // went to the clipboard.
        QCOMPARE(window.Edit("Title")->text(), QString());
        window.ChooseMenuEntry("EditMenu", "PasteAction");
        QCOMPARE(window.Edit("Title")->text(), QStringLiteral("Typed words"));

        // Blocks is the read-only field of this test. It must be able to take the focus by a
        // click, which is confirmed before its entries are looked at.
        QLineEdit* blocks = window.Edit("Blocks");
        QTest::mouseClick(blocks, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), blocks);
        auto* edit = MenuBar(window)->findChild<QMenu*>(QStringLiteral("EditMenu"));
        QVERIFY(edit);
        // The menu is opened with a real click on its title and stays open, so the states read are
        // the ones a user would see for the focused field.
        QTest::mouseClick(MenuBar(window), Qt::LeftButton, {},
                          MenuBar(window)->actionGeometry(edit->menuAction()).center());
        QTRY_VERIFY(edit->isVisible());
        QVERIFY(!MenuAction(window, "EditMenu", "CutAction")->isEnabled());
        QVERIFY(!MenuAction(window, "EditMenu", "PasteAction")->isEnabled());
        QVERIFY(MenuAction(window, "EditMenu", "CopyAction")->isEnabled());
        // The key goes to the open menu, not to the window, and the test waits until the menu is
        // gone before the window is destroyed.
        QTest::keyClick(edit, Qt::Key_Escape);
        QTRY_VERIFY(!edit->isVisible());
    }

    void titleNamesTheIssueShown()
    {
        UiHooks hooks;
        MainWindowDriver window;
        QCOMPARE(window.Window().windowTitle(), QStringLiteral("Quillet"));
        window.ClickRow(0);
        QCOMPARE(window.Window().windowTitle(), QStringLiteral("Issue 2: Short – Quillet"));
        window.Press("Change");
        // The "%1" belongs to the title on purpose. Chained arg() calls on "Issue %1: %2 – %3"
        // would put the title in second and then fill its "%1" with the program's name, giving
        // "Issue 2: Renamed Quillet – %3".
        window.Type("Title", QStringLiteral("Renamed %1"));
        // In Change mode the same button stores the issue, so the second press is the Update.
        window.Press("Change");
        QCOMPARE(window.ButtonStates(), MainWindowDriver::ViewButtons);
        QCOMPARE(window.Window().windowTitle(), QStringLiteral("Issue 2: Renamed %1 – Quillet"));
        window.Press("New");
        QCOMPARE(window.Window().windowTitle(), QStringLiteral("New issue – Quillet"));
        // In New mode Exit leaves the mode and not the program: the window is still there and its
        // title names no issue.
        window.Press("Exit");
        QCOMPARE(window.Window().windowTitle(), QStringLiteral("Quillet"));
    }

    // Only a cell too narrow for its text gets the text as its tooltip.
    void cutCellShowsItsWholeText()
    {
        UiHooks hooks;
        MainWindowDriver window;
        // The cell holds the whole title; it is cut only where it is painted, which is why the
        // tooltip can give it in full.
        QCOMPARE(window.CellText(1, 1), LongTitle);
        QCOMPARE(TipOfCell(window, 1, 1), LongTitle);
        // "Short" fits its column, and so does column 0 of the row with the long title: the tip
        // depends on the cell, not on the row.
        QCOMPARE(TipOfCell(window, 0, 1), QString());
        QCOMPARE(TipOfCell(window, 1, 0), QString());
        // With the column wide enough for the whole title the tip goes away though the text is the
        // same, so it is the current width that decides.
        window.List()->setColumnWidth(1, 2000);
        QCOMPARE(TipOfCell(window, 1, 1), QString());
    }

    // The user drags the border between the list and the form, and the one between the fields
    // and the notes.
    void splittersMoveTheBorders()
    {
        UiHooks hooks;
        MainWindowDriver window;
        // Sizes are settled only once the window is on the screen; heights read earlier could
        // still change.
        QVERIFY(QTest::qWaitForWindowExposed(&window.Window()));
        auto* listForm = window.Window().findChild<QSplitter*>(QStringLiteral("ListFormSplitter"));
        auto* fieldsNotes = window.Window().findChild<QSplitter*>(QStringLiteral("FieldsNotesSplitter"));
        QVERIFY(listForm);
        QVERIFY(fieldsNotes);
        // At its first size the window gives the list and the form no more than they need.
        const int firstHeight = window.List()->height();
        // The extra room gives the borders space to move. Without it a drag would soon stop at the
        // smallest size of the form.
        window.Window().resize(window.Window().size() + QSize(400, 300));
        // The list must get more than 50 of the 300 added pixels, so the form does not take all of
        // the new height.
        QTRY_VERIFY2(window.List()->height() > firstHeight + 50, qPrintable(QString::number(window.List()->height())));
        const int listHeight = window.List()->height();
        // Dragged 60 down, the list above the border grows; 50 are asked for, which leaves 10 for
        // rounding and the handle.
        DragHandle(listForm, QPoint(0, 60));
        QTRY_VERIFY2(window.List()->height() >= listHeight + 50, qPrintable(QString::number(window.List()->height())));
        const int notesWidth = window.Notes()->width();
        const int productWidth = window.Edit("Product")->width();
        // Dragged 80 to the left, the border gives room to the notes and takes it from the fields,
        // so one must gain at least 70 and Product must lose at least 70.
        DragHandle(fieldsNotes, QPoint(-80, 0));
        QTRY_VERIFY(window.Notes()->width() >= notesWidth + 70);
        QVERIFY(window.Edit("Product")->width() <= productWidth - 70);
    }

    // In Change mode the thread stays in sight above the box where the new note is typed; once
    // the note is stored, the box shows the thread with it again.
    void threadStaysReadableWhileANoteIsTyped()
    {
        UiHooks hooks;
        MainWindowDriver window;
        // A second box beside the one window.Notes() gives: this one shows the old notes while the
        // other takes the new one.
        auto* thread = window.Window().findChild<QPlainTextEdit*>(QStringLiteral("NotesThread"));
        QVERIFY(thread);
        window.ClickRow(0);
        // Taken in View, where the notes box itself shows the thread, and used below as the
        // measure for the second box.
        const QString shown = window.Notes()->toPlainText();
        QVERIFY(shown.contains(u"First note.") && shown.contains(u"Second note."));
        QVERIFY(!thread->isVisible());
        window.Press("Change");
        QVERIFY(thread->isVisible());
        QVERIFY(thread->isReadOnly());
        QCOMPARE(thread->toPlainText(), shown);
        window.TypeNote(QStringLiteral("My answer."));
        // Equal to the typed words alone, so Change emptied the notes box before the typing.
        QCOMPARE(window.Notes()->toPlainText(), QStringLiteral("My answer."));
        QCOMPARE(thread->toPlainText(), shown);
        window.Press("Change");
        QCOMPARE(window.ButtonStates(), MainWindowDriver::ViewButtons);
        QVERIFY(!thread->isVisible());
        // The old thread is still the beginning of the text, so the new note was added after it.
        QVERIFY(window.Notes()->toPlainText().startsWith(shown));
        QVERIFY(window.Notes()->toPlainText().contains(u"My answer."));
        // A new issue has no thread to keep in sight.
        window.Press("New");
        QVERIFY(!thread->isVisible());
        QVERIFY(hooks.messages.isEmpty());
    }
};

// Makes the QApplication and runs the private slots as tests. The include below is needed because
// the class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(TestMainWindowMenus)
#include "tst_mainwindow_menus.moc"
