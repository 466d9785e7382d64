// Saved searches from the window's menu: the form's criteria kept under a name and run again in a
// later window, the same name replacing them after asking, renamed and deleted; a kept user who is
// gone is said and left out.

#include "support/IssueRows.h"
#include "support/MainWindowDriver.h"
#include "support/TestDatabase.h"
#include "support/UiHooks.h"
#include "support/WaitLimits.h"

#include "db/ProfileStore.h"
#include "model/SavedSearches.h"
#include "ui/QuilletDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

using Button = QMessageBox::StandardButton;

// While it lives, the next name dialog that opens gets name typed over its text and Return.
class NameTyper {
public:
    // Has to be created before the click that opens the dialog: a modal dialog keeps the clicking
    // code waiting in its own event loop, where only something like this timer can still act.
    explicit NameTyper(const QString& name) : m_Name(name)
    {
        QObject::connect(&m_Timer, &QTimer::timeout, [this] {
            // Looks again every 20 ms until the active modal widget is an input dialog with a line
            // edit. Any other modal widget fails the cast and is left alone.
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QLineEdit* field = dialog ? dialog->findChild<QLineEdit*>() : nullptr;
            if (!field)
                return;
            // Stopped before typing, so that no further timeout types the name a second time.
            m_Timer.stop();
            m_bTyped = true;
            // Ctrl+A selects the text already in the field, such as the old name on a rename, so
            // that the typing replaces it instead of adding to it.
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, m_Name);
            QTest::keyClick(field, Qt::Key_Return);
        });
        m_Timer.start(20);
    }
    bool Typed() const { return m_bTyped; }

private:
    // Declared before the timer and so destroyed after it: the timer's callback never sees a name
    // that is gone.
    QString m_Name;
    QTimer m_Timer;
    bool m_bTyped = false;
};

// Uses popup(), which returns at once, where exec() would block until the menu closes. Gives null
// if the menu does not appear in time.
QMenu* OpenMenu(QMenu* menu, const QPoint& at)
{
    menu->popup(at);
    return QTest::qWaitForWindowExposed(menu) ? menu : nullptr;
}

// Compares the whole text, so the caller must pass the ampersand and the dots too, as in "&Keep
// this search ...". Null if no entry matches.
QAction* Entry(const QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Texts of the menu's entries, without separators.
QStringList Entries(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator())
            texts.append(action->text());
    }
    return texts;
}

// Holds a reference to the window's driver and a pointer to a menu the window owns, so it must not
// outlive that window.
class SavedSearchesDriver {
public:
    explicit SavedSearchesDriver(MainWindowDriver& window)
        : m_Window(window), m_pMenu(window.Window().findChild<QMenu*>(QStringLiteral("SavedSearchesMenu")))
    {}

    // The entries as the menu shows them when it opens.
    QStringList Shown() const
    {
        // Opens the menu for real instead of reading its actions directly, so that the entries are
        // those of this moment. A menu that does not open gives an empty list.
        QMenu* menu = OpenMenu(m_pMenu, Where());
        const QStringList texts = menu ? Entries(*menu) : QStringList();
        // Closed again, so that the next Shown or Click starts from a closed menu.
        m_pMenu->hide();
        return texts;
    }

    // Clicks the entry, or the entry of its submenu.
    void Click(const QString& text, const QString& inSubmenu = QString()) const
    {
        QMenu* menu = OpenMenu(m_pMenu, Where());
        // A failed QVERIFY in a helper marks the test as failed but returns only from the helper;
        // the calling test goes on.
        QVERIFY(menu);
        if (!inSubmenu.isEmpty()) {
            // For "&Rename", mnemonic() gives Alt+R, of which key() keeps only R: in an open menu
            // the letter alone is enough.
            QAction* sub = Entry(*menu, inSubmenu);
            QVERIFY2(sub && sub->menu(), qPrintable(inSubmenu));
            // Its underlined letter opens the submenu.
            QTest::keyClick(menu, static_cast<Qt::Key>(QKeySequence::mnemonic(inSubmenu)[0].key()));
            // From here on menu is the submenu, so that the lookup and the click below go to it.
            // It must be on the screen before it can be clicked.
            menu = sub->menu();
            QVERIFY(QTest::qWaitForWindowExposed(menu));
        }
        QAction* action = Entry(*menu, text);
        QVERIFY2(action, qPrintable(text + QStringLiteral(" in ") + Entries(*menu).join(u',')));
        // A real click at the middle of the entry, in the menu's own coordinates. Dialogs the
        // entry opens are dealt with during this call, so their answers must be prepared
        // beforehand.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }

    // The typer stands ready before the click, and Typed() then tells whether the name dialog
    // really came up.
    void Keep(const QString& name) const
    {
        const NameTyper typer(name);
        Click(QStringLiteral("&Keep this search ..."));
        QVERIFY(typer.Typed());
    }

private:
    // A point just inside the list's corner, in screen coordinates as popup() wants them.
    QPoint Where() const { return m_Window.List()->mapToGlobal(QPoint(20, 20)); }

    MainWindowDriver& m_Window;
    QMenu* m_pMenu;
};

} // namespace

class TestMainWindowSavedSearches : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        REQUIRE_TEST_DATABASE(MainWindowDriver::Prepare(QStringLiteral("QuilletMainWindowSavedSearches")));
    }

    void init()
    {
        // Saved searches are kept in the profile, not in the tables, so they are cleared
        // separately, or one test's searches would show up in the next.
        QVERIFY(WriteProfileString(QStringLiteral("Desktop"), SavedSearches::Entry, QString()));
        QVERIFY(TestDatabase::Reset());
        // Users get the ids 1 to 3 in this order, which the issues below refer to: resolver 2 is
        // Bruno Keller.
        QVERIFY(IssueRows::AddUsers(
            {QStringLiteral("Alice Moreau"), QStringLiteral("Bruno Keller"), QStringLiteral("Chen Wei")}));
        QVERIFY(IssueRows::AddIssue(
            {.title = "Crash on start", .status = 1, .reporter = 1, .resolver = 2, .confirmer = 3}));
        QVERIFY(
            IssueRows::AddIssue({.title = "Slow search", .status = 2, .reporter = 1, .resolver = 3, .confirmer = 3}));
        QVERIFY(
            IssueRows::AddIssue({.title = "Crash on exit", .status = 2, .reporter = 1, .resolver = 2, .confirmer = 3}));
        QVERIFY(IssueRows::AddIssue({.title = "Typo", .status = 6, .reporter = 1, .resolver = 1, .confirmer = 3}));
    }

    void aKeptSearchRunsInALaterWindow()
    {
        // Outlives both windows of this test, so that a message from either of them is recorded.
        UiHooks hooks;
        {
            MainWindowDriver window;
            window.Type("Title", QStringLiteral("Crash"));
            window.Choose("Status", QStringLiteral("Opened"));
            window.Choose("AssignedTo", QStringLiteral("Bruno Keller"));
            SavedSearchesDriver(window).Keep(QStringLiteral("My open crashes"));
        }
        // Kept as criteria, the user by name.
        const QString entry = GetProfileString(QStringLiteral("Desktop"), SavedSearches::Entry, QString());
        // The name rather than an id is stored, so a later window has to find the user in its own
        // list.
        QVERIFY2(entry.contains(QStringLiteral("\"resolver\":\"Bruno Keller\"")), qPrintable(entry));
        MainWindowDriver window;
        const SavedSearchesDriver menu(window);
        QVERIFY(menu.Shown().contains(QStringLiteral("My open crashes")));
        menu.Click(QStringLiteral("My open crashes"));
        // Issues 1 and 3 have "Crash" in the title and Bruno Keller as resolver, but only 3 has
        // status 2, shown as Opened.
        QCOMPARE(window.ListedIds(), QStringList{"3"});
        QCOMPARE(window.Edit("Title")->text(), QStringLiteral("Crash"));
        QCOMPARE(window.Box("Status")->currentText(), QStringLiteral("Opened"));
        QCOMPARE(window.Box("AssignedTo")->currentText(), QStringLiteral("Bruno Keller"));
        // Index 0 is the box without a choice: a criterion that was not kept stays unset.
        QCOMPARE(window.Box("ReportedBy")->currentIndex(), 0);
        QVERIFY(hooks.messages.isEmpty());
    }

    // The menu bar's Issue menu holds the same saved searches, below Search, and runs them.
    void theIssueMenuRunsThem()
    {
        UiHooks hooks;
        MainWindowDriver window;
        window.Type("Title", QStringLiteral("Crash"));
        SavedSearchesDriver(window).Keep(QStringLiteral("Crashes"));
        // Cleared so that "Crash" in the field at the end can come only from running the saved
        // search.
        window.Type("Title", QString());
        auto* bar = window.Window().findChild<QMenuBar*>(QStringLiteral("MenuBar"));
        auto* issueMenu = bar ? bar->findChild<QMenu*>(QStringLiteral("IssueMenu")) : nullptr;
        QVERIFY(issueMenu);
        const QList<QAction*> entries = issueMenu->actions();
        // The position of Search among the entries. If it is missing, this is the size of the
        // list, and the bounds check below fails before anything is indexed.
        const qsizetype search = std::find_if(entries.begin(), entries.end(),
                                              [](const QAction* a) { return a->objectName() == u"SearchAction"; }) -
                                 entries.begin();
        QVERIFY(search + 1 < entries.size());
        QMenu* saved = entries[search + 1]->menu();
        QVERIFY(saved);
        QCOMPARE(saved->objectName(), QStringLiteral("SavedSearchesMenu"));

        // Goes the user's way, from the bar to the Issue menu to its submenu, waiting for each
        // menu to appear before clicking in it.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(issueMenu->menuAction()).center());
        QVERIFY(QTest::qWaitForWindowExposed(issueMenu));
        QTest::mouseClick(issueMenu, Qt::LeftButton, {}, issueMenu->actionGeometry(saved->menuAction()).center());
        QVERIFY(QTest::qWaitForWindowExposed(saved));
        QAction* entry = Entry(*saved, QStringLiteral("Crashes"));
        QVERIFY2(entry, qPrintable(Entries(*saved).join(u',')));
        QTest::mouseClick(saved, Qt::LeftButton, {}, saved->actionGeometry(entry).center());
        QCOMPARE(window.ListedIds(), QStringList({"3", "1"}));
        QCOMPARE(window.Edit("Title")->text(), QStringLiteral("Crash"));
        QVERIFY(hooks.messages.isEmpty());
    }

    void theSameNameReplacesAfterAsking_data()
    {
        QTest::addColumn<Button>("answer");
        QTest::addColumn<QStringList>("found");
        // After Yes, "Mine" looks for "Slow" and finds issue 2; after Cancel it still looks for
        // "Crash" and finds 3 and 1.
        QTest::newRow("Yes replaces") << Button::Yes << QStringList{"2"};
        QTest::newRow("Cancel keeps the first") << Button::Cancel << QStringList{"3", "1"};
    }

    void theSameNameReplacesAfterAsking()
    {
        QFETCH(Button, answer);
        QFETCH(QStringList, found);
        UiHooks hooks;
        MainWindowDriver window;
        const SavedSearchesDriver menu(window);
        window.Type("Title", QStringLiteral("Crash"));
        menu.Keep(QStringLiteral("Mine"));
        window.Type("Title", QStringLiteral("Slow"));
        // Set only for the second Keep: the first uses a new name and asks nothing, which the
        // single message counted below confirms.
        hooks.answers = {answer};
        menu.Keep(QStringLiteral("Mine"));
        QCOMPARE(hooks.messages.size(), 1);
        QCOMPARE(hooks.messages.constFirst().icon, QMessageBox::Question);
        // The field still holds "Slow"; emptied, it cannot be mistaken for what the saved search
        // brings.
        window.Type("Title", QString());
        menu.Click(QStringLiteral("Mine"));
        QCOMPARE(window.ListedIds(), found);
        // Either answer leaves one entry, never two under the same name.
        QCOMPARE(SavedSearches::Read().size(), size_t(1));
    }

    void renamedAndDeleted()
    {
        UiHooks hooks;
        MainWindowDriver window;
        const SavedSearchesDriver menu(window);
        window.Type("Title", QStringLiteral("Crash"));
        menu.Keep(QStringLiteral("First name"));
        {
            // The block ends this typer before the next step, and its Typed() is checked while it
            // still exists.
            const NameTyper typer(QStringLiteral("Second name"));
            menu.Click(QStringLiteral("First name"), QStringLiteral("&Rename"));
            QVERIFY(typer.Typed());
        }
        // Read from the reopened menu, where the old name must be gone as well as the new one
        // present.
        QStringList shown = menu.Shown();
        QVERIFY2(shown.contains(QStringLiteral("Second name")) && !shown.contains(QStringLiteral("First name")),
                 qPrintable(shown.join(u',')));
        hooks.answers = {Button::Yes};
        menu.Click(QStringLiteral("Second name"), QStringLiteral("&Delete"));
        QCOMPARE(hooks.messages.size(), 1);
        QCOMPARE(hooks.messages.constFirst().text, QStringLiteral("Delete the saved search \"Second name\"?"));
        shown = menu.Shown();
        // With the last search deleted, the menu shows a placeholder entry instead of nothing.
        QVERIFY2(shown.contains(QStringLiteral("(no search kept)")) && !shown.contains(QStringLiteral("Second name")),
                 qPrintable(shown.join(u',')));
    }

    void anEmptyFormIsNotKept()
    {
        UiHooks hooks;
        MainWindowDriver window;
        // Here the typer is only a detector: the refusal must come before any name is asked for,
        // so it must find no dialog to type into.
        const NameTyper typer(QStringLiteral("Nothing"));
        SavedSearchesDriver(window).Click(QStringLiteral("&Keep this search ..."));
        QVERIFY(!typer.Typed());
        QCOMPARE(hooks.messages.size(), 1);
        QVERIFY(hooks.messages.constFirst().text.startsWith(QStringLiteral("The form holds no criterion")));
        QVERIFY(SavedSearches::Read().empty());
    }

    // An entry as an earlier client (or another machine's user list) left it.
    void aUserNoLongerKnownIsSaidAndLeftOut()
    {
        // Stored directly and before the window is made, since the form offers only known users
        // and could not produce this name.
        QVERIFY(SavedSearches::Save(
            {QStringLiteral("Old"), QJsonObject{{QStringLiteral("title"), QStringLiteral("Crash")},
                                                {QStringLiteral("resolver"), QStringLiteral("Nobody Here")}}}));
        UiHooks hooks;
        MainWindowDriver window;
        SavedSearchesDriver(window).Click(QStringLiteral("Old"));
        QCOMPARE(hooks.messages.size(), 1);
        QVERIFY(hooks.messages.constFirst().text.contains(QStringLiteral("\"Old\" is no longer in the user list")));
        // With the unknown resolver left out, the title alone decides and finds 3 and 1; kept as a
        // criterion, it would match no issue.
        QCOMPARE(window.ListedIds(), (QStringList{"3", "1"}));
        QCOMPARE(window.Box("AssignedTo")->currentIndex(), 0);
    }

    // Running one leaves what was typed only after asking; Cancel keeps the edit.
    void runningOneWhileEditingAsksFirst()
    {
        QVERIFY(SavedSearches::Save(
            {QStringLiteral("Slow"), QJsonObject{{QStringLiteral("title"), QStringLiteral("Slow")}}}));
        UiHooks hooks;
        hooks.answers = {Button::Cancel};
        MainWindowDriver window;
        // Starts a change on row 0, the newest issue, and leaves the typed title unsaved.
        window.ChangeWithTypedTitle(0, QStringLiteral("Typed over"));
        SavedSearchesDriver(window).Click(QStringLiteral("Slow"));
        QCOMPARE(hooks.messages.size(), 1);
        QCOMPARE(hooks.messages.constFirst().icon, QMessageBox::Question);
        QCOMPARE(window.Edit("Title")->text(), QStringLiteral("Typed over"));
        QCOMPARE(window.ButtonStates(), MainWindowDriver::ChangeButtons);
        // All four issues are still listed; had the search run, only issue 2 would be.
        QCOMPARE(window.ListedIds(), (QStringList{"4", "3", "2", "1"}));
    }
};

QTEST_MAIN(TestMainWindowSavedSearches)

#include "tst_mainwindow_savedsearches.moc"
