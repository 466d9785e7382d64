// The status bar confirms what a command did: a search's count (or that nothing matched) and
// the issue stored.

#include "support/IssueRows.h"
#include "support/MainWindowDriver.h"
#include "support/TestDatabase.h"
#include "support/UiHooks.h"

#include "ui/QuilletDlg.h"

#include <QStatusBar>
#include <QTest>

class TestMainWindowStatus : public QObject {
    Q_OBJECT

    static QString Status(const MainWindowDriver& window)
    {
        // The bar is found by its object name. A missing bar gives a placeholder text, so a
        // comparison fails with a readable message instead of following a null pointer.
        const auto* bar = window.Window().findChild<QStatusBar*>(QStringLiteral("StatusBar"));
        return bar ? bar->currentMessage() : QStringLiteral("(no status bar)");
    }

private slots:
    void initTestCase() { REQUIRE_TEST_DATABASE(MainWindowDriver::Prepare(QStringLiteral("QuilletMainWindowStatus"))); }

    void init()
    {
        QVERIFY(TestDatabase::Reset());
        QVERIFY(IssueRows::AddUsers({QStringLiteral("Alice Moreau")}));
        // The titles fix the counts the searches expect: two contain "Crash" and one contains
        // "port". The issues refer to user 1, so the user is added before them.
        for (const char* title : {"Crash on start", "Crash on exit", "Wrong port"})
            QVERIFY(IssueRows::AddIssue({.title = title, .reporter = 1, .resolver = 1, .confirmer = 1}));
    }

    void searchSaysWhatItFound_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("status");
        QTest::newRow("two") << "Crash" << "2 issues found";
        // A single match has its own wording, "1 issue" and not "1 issues".
        QTest::newRow("one") << "port" << "1 issue found";
        QTest::newRow("none") << "no such title" << "No issue matches";
    }

    void searchSaysWhatItFound()
    {
        QFETCH(QString, title);
        QFETCH(QString, status);
        UiHooks hooks;
        MainWindowDriver window;
        window.Type("Title", title);
        window.Press("Search");
        QCOMPARE(Status(window), status);
        // The result belongs in the status bar alone, so a message box fails the test even when
        // the status text is right.
        QVERIFY(hooks.messages.isEmpty());
    }

    void updateSaysTheIssueIsStored()
    {
        UiHooks hooks;
        MainWindowDriver window;
        window.ClickRow(0);
        // Read before the change, so that the stored message is checked against the issue that was
        // opened.
        const QString id = window.IssueIdText();
        // The same button works twice: the first press enters the edit, the second stores it.
        window.Press("Change");
        window.TypeNote(QStringLiteral("A note."));
        window.Press("Change");
        QCOMPARE(Status(window), QStringLiteral("Issue %1 stored").arg(id));
        QVERIFY(hooks.messages.isEmpty());
    }
};

QTEST_MAIN(TestMainWindowStatus)
#include "tst_mainwindow_status.moc"
