// A server that goes away is told in a bar in the window, never by dialogs over it: the bar tries
// the server again by itself and on Retry, what was typed stays, and the connection settings
// appear only when the settings are wrong or the user asks for them, with no progress over them.

#include "support/IssueRows.h"
#include "support/MainWindowDriver.h"
#include "support/ServerFaults.h"
#include "support/TestDatabase.h"
#include "support/UiHooks.h"
#include "support/WaitLimits.h"

#include "db/ConnectionPrompt.h"
#include "ui/ConnectionBar.h"
#include "ui/ProgressRunner.h"
#include "ui/QuilletDlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

namespace {

// The progress dialogs on the screen.
int VisibleProgressDialogs()
{
    int shown = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        shown += qobject_cast<QProgressDialog*>(widget) && widget->isVisible() ? 1 : 0;
    return shown;
}

QPushButton* BarButton(const MainWindowDriver& window, const char* name)
{
    return window.Window().findChild<QPushButton*>(QString::fromLatin1(name));
}

QString Status(const MainWindowDriver& window)
{
    return window.Window().findChild<QStatusBar*>(QStringLiteral("StatusBar"))->currentMessage();
}

// What the window shows instead of the bar: for a failure that waited in vain.
QString WithoutTheBar(const MainWindowDriver& window, const UiHooks& hooks)
{
    QStringList messages;
    for (const UiHooks::Message& message : hooks.messages)
        messages.append(message.text);
    return QStringLiteral("no bar; status \"%1\", listed %2, %3 progress dialogs, messages: %4")
        .arg(Status(window), window.ListedIds().join(u','))
        .arg(VisibleProgressDialogs())
        .arg(messages.join(u" | "));
}

} // namespace

class TestMainWindowOffline : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        REQUIRE_TEST_DATABASE(MainWindowDriver::Prepare(QStringLiteral("QuilletMainWindowOffline")));
    }

    void init()
    {
        QVERIFY(TestDatabase::Reset());
        QVERIFY(IssueRows::AddUsers({QStringLiteral("Alice Moreau")}));
        for (const char* title : {"Crash on start", "Crash on exit"})
            QVERIFY(IssueRows::AddIssue({.title = title, .reporter = 1, .resolver = 1, .confirmer = 1}));
    }

    void serverAwayIsToldInTheBar_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("notDone");
        QTest::newRow("Refresh") << "Refresh"
                                 << "issues could not be read";
        QTest::newRow("Search") << "Search"
                                << "search could not be run";
        QTest::newRow("Update") << "Change"
                                << "issue could not be stored";
    }

    // No dialog at all: the bar names the server and says in plain words what happened and what
    // was not done; the driver's words are in its tooltip. Retry, once the server is back, hides it.
    void serverAwayIsToldInTheBar()
    {
        QFETCH(QString, command);
        QFETCH(QString, notDone);
        UiHooks hooks;
        MainWindowDriver window;
        if (command == u"Change") {
            window.ClickRow(0);
            window.Press("Change");
            window.Type("Title", QStringLiteral("Crash on exit, always"));
            window.TypeNote(QStringLiteral("typed while the server was away"));
        } else if (command == u"Search") {
            window.Type("Title", QStringLiteral("Crash"));
        }
        const QStringList buttons = window.ButtonStates();
        const QStringList form = window.FormTexts();
        {
            const UnreachableServer unreachable;
            window.Press(command.toLatin1().constData());
            QVERIFY2(hooks.messages.isEmpty(), qPrintable(hooks.messages.value(0).text));
            QVERIFY(!QApplication::activeModalWidget());
            const QString told = window.ConnectionBarText();
            QVERIFY2(told.startsWith(QStringLiteral("No connection to 127.0.0.1: the server does not answer.")),
                     qPrintable(told));
            QVERIFY2(told.contains(notDone), qPrintable(told));
            QVERIFY2(window.ConnectionBarDetails().contains(QStringLiteral("Can't connect to server")),
                     qPrintable(window.ConnectionBarDetails()));
            QCOMPARE(window.ButtonStates(), buttons);
            QCOMPARE(window.FormTexts(), form);

            // Still away: Retry keeps the bar.
            QTest::mouseClick(BarButton(window, "ConnectionRetry"), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(BarButton(window, "ConnectionRetry")->isEnabled(),
                                     WaitLimits::Milliseconds(WaitLimits::Window));
            QVERIFY(!window.ConnectionBarText().isEmpty());
        }
        QTest::mouseClick(BarButton(window, "ConnectionRetry"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(window.ConnectionBarText().isEmpty(), WaitLimits::Milliseconds(WaitLimits::Window));
        QVERIFY(hooks.messages.isEmpty());
        if (command == u"Change") {
            QCOMPARE(window.FormTexts(), form);
            // The typed work is still there and is stored now.
            QCOMPARE(window.Notes()->toPlainText(), QStringLiteral("typed while the server was away"));
            window.Press("Change");
            QCOMPARE(window.ButtonStates(), MainWindowDriver::ViewButtons);
            QCOMPARE(IssueRows::Count(QStringLiteral("IssueNote")), 1);
        } else {
            // Browse mode reads the list again at once.
            QCOMPARE(Status(window), QStringLiteral("Connected to 127.0.0.1 again"));
            QCOMPARE(window.ListedIds(), (QStringList{"2", "1"}));
        }
    }

    // Nobody clicks: the bar tries the server again by itself and goes once it answers.
    void theBarRetriesByItself()
    {
        UiHooks hooks;
        MainWindowDriver window;
        {
            const UnreachableServer unreachable;
            window.Press("Refresh");
            // The bar is laid out and shown once the failed read has returned; the wait goes by the
            // clock, however long the event loop's turns take on a busy machine.
            QVERIFY2(QTest::qWaitFor([&] { return !window.ConnectionBarText().isEmpty(); },
                                     WaitLimits::Milliseconds(WaitLimits::Window)),
                     qPrintable(WithoutTheBar(window, hooks)));
        }
        QTRY_VERIFY_WITH_TIMEOUT(window.ConnectionBarText().isEmpty(),
                                 CConnectionBar::FirstRetryMs + WaitLimits::Milliseconds(WaitLimits::Window));
        QCOMPARE(window.ListedIds(), (QStringList{"2", "1"}));
        QVERIFY(hooks.messages.isEmpty());
    }

    // Wrong settings (here the password) ask for others, with no progress dialog over the
    // question however long the user takes; the corrected settings take the load on at once.
    void wrongSettingsAskWithNoProgressOverTheQuestion()
    {
        UiHooks hooks;
        MainWindowDriver window;
        int asked = 0;
        int progressWhileAsked = 0;
        ConnectionFailure::Kind kind = ConnectionFailure::Kind::None;
        {
            const RefusedLogin refused;
            const ConnectionPromptScope prompt([&](const ConnectionFailure& failure) {
                ++asked;
                kind = failure.kind;
                // As long as a user reads the dialog, well past the time a progress dialog waits.
                QTest::qWait(ProgressDelayMs * 3);
                progressWhileAsked += VisibleProgressDialogs();
                TestDatabase::WriteConnectionSettings(TestDatabase::Name());
                return 1;
            });
            window.Press("Refresh");
        }
        QCOMPARE(asked, 1);
        QCOMPARE(kind, ConnectionFailure::Kind::Refused);
        QCOMPARE(progressWhileAsked, 0);
        QVERIFY(hooks.messages.isEmpty());
        QVERIFY(window.ConnectionBarText().isEmpty());
        QCOMPARE(window.ListedIds(), (QStringList{"2", "1"}));
    }

    // Settings in the bar ask for the connection settings; their OK tries the server again.
    void settingsOfTheBarAskForOtherSettings()
    {
        UiHooks hooks;
        MainWindowDriver window;
        int asked = 0;
        const UnreachableServer unreachable;
        window.Press("Refresh");
        QVERIFY(!window.ConnectionBarText().isEmpty());
        const ConnectionPromptScope prompt([&](const ConnectionFailure& failure) {
            ++asked;
            if (!failure.ServerAway())
                return 2;
            TestDatabase::WriteConnectionSettings(TestDatabase::Name());
            return 1;
        });
        QTest::mouseClick(BarButton(window, "ConnectionSettings"), Qt::LeftButton);
        QCOMPARE(asked, 1);
        QTRY_VERIFY_WITH_TIMEOUT(window.ConnectionBarText().isEmpty(), WaitLimits::Milliseconds(WaitLimits::Window));
        QCOMPARE(window.ListedIds(), (QStringList{"2", "1"}));
        QVERIFY(hooks.messages.isEmpty());
    }
};

QTEST_MAIN(TestMainWindowOffline)
#include "tst_mainwindow_offline.moc"
