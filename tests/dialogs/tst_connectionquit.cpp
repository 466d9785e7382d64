/*
 * Checks that quitting, pressing Esc or closing the connection settings dialog ends the running
 * event loop with -1. The parent test starts this same executable again for each way out and hands
 * the way over in an environment variable. In the child, endTheRun makes a connection fail, leaves
 * the dialog that way and checks what follows. The variable also decides which test skips, so a
 * child does not start children of its own.
 */
#include "support/TestDatabase.h"
#include "support/UiHooks.h"
#include "support/WaitLimits.h"
#include "support/WindowAnswer.h"

#include "db/DatabaseConnector.h"
#include "db/ProfileStore.h"
#include "platform/QuitRequest.h"
#include "ui/ConnectionSettingsDlg.h"

#include <QApplication>
#include <QEventLoop>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

const char WayVariable[] = "QUILLET_TEST_QUIT_WAY";

// Counts every appearance of a connection settings dialog.
class DialogCounter : public QObject {
public:
    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sits on the application, so it sees the events of other widgets too;
        // returning false lets each event go on to its receiver.
        if (event->type() == QEvent::Show && qobject_cast<CConnectionSettingsDlg*>(watched))
            ++shown;
        return false;
    }
};

void LeaveBy(const QString& way)
{
    // With another window in front nothing is pressed, so a wrong window is not closed by mistake.
    QWidget* dialog = QApplication::activeModalWidget();
    if (!qobject_cast<CConnectionSettingsDlg*>(dialog))
        return;
    if (way == u"quit button")
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("quitButton")), Qt::LeftButton);
    else if (way == u"escape")
        QTest::keyClick(dialog, Qt::Key_Escape);
    else if (way == u"close box")
        dialog->close();
}

} // namespace

// A quit cannot be taken back within one process, so each way out of the dialog
// is tried in a fresh run of this program.
class TestConnectionQuit : public QObject {
    Q_OBJECT

private slots:
    void everyWayOutEndsTheRun_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Quit") << "quit button";
        QTest::newRow("Esc") << "escape";
        QTest::newRow("close box") << "close box";
    }

    void everyWayOutEndsTheRun()
    {
        QFETCH(QString, way);
        if (qEnvironmentVariableIsSet(WayVariable))
            QSKIP("the run of one way out");
        REQUIRE_TEST_DATABASE(TestDatabase::ServerProblem());
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(WayVariable), way);
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        // The argument names the one test function that the child runs.
        run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("endTheRun")});
        // The output is read after the wait whether or not the child ended, so a timeout message
        // can still show how far it got.
        const bool finished = run.waitForFinished(WaitLimits::Milliseconds(WaitLimits::Process));
        const QByteArray output = run.readAll();
        QVERIFY2(
            finished,
            qPrintable(QStringLiteral("the run did not end within %1:\n").arg(WaitLimits::Text(WaitLimits::Process)) +
                       QString::fromLocal8Bit(output)));
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, output.constData());
        // A skipped test also exits with 0, so the PASS line is needed to prove that endTheRun
        // really ran.
        QVERIFY2(output.contains("PASS   : TestConnectionQuit::endTheRun()"), output.constData());
    }

    // A data operation whose connection fails shows the dialog; leaving it ends the
    // operation and every running event loop with exit code -1, and no dialog follows.
    void endTheRun()
    {
        const QString way = qEnvironmentVariable(WayVariable);
        if (way.isEmpty())
            QSKIP("runs in a child process, started by everyWayOutEndsTheRun");
        REQUIRE_TEST_DATABASE(TestDatabase::Prepare(QStringLiteral("QuilletTestConnectionQuit")));
        // Port 1 is there to make the connection fail, which brings up the dialog.
        WriteProfileString(Profile::Section, QStringLiteral("hostport"), QStringLiteral("1"));
        DialogCounter counter;
        qApp->installEventFilter(&counter);
        UiHooks hooks;

        // Starts as true so that the check below fails if Connect never returns a result.
        bool connected = true;
        QEventLoop mainWindowLoop;
        const WindowAnswer answer(
            QStringLiteral("connection settings dialog"),
            [] { return qobject_cast<CConnectionSettingsDlg*>(QApplication::activeModalWidget()); },
            [way](QWidget&) { LeaveBy(way); });
        // The zero timer fires once mainWindowLoop runs, so the dialog opens inside that loop and
        // the quit has a loop to end.
        QTimer::singleShot(0, [&] {
            CDatabaseConnector connector;
            connector.m_pfnConnectionFailed = ShowConnectionSettings;
            connected = connector.Connect();
        });
        // Should nothing end the loop, the test ends it.
        QTimer::singleShot(WaitLimits::Window, &mainWindowLoop, [&] { mainWindowLoop.exit(1); });
        const int loopResult = mainWindowLoop.exec();
        QVERIFY2(answer.Failure().isEmpty(), qPrintable(answer.Failure()));
        QCOMPARE(loopResult, -1);
        QVERIFY(!connected);
        QCOMPARE(counter.shown, 1);
        QVERIFY(IsQuitRequested());
        QCOMPARE(QuitExitCode(), -1);
        QVERIFY(hooks.messages.isEmpty());
        // The port is still 1, so leaving the dialog stored nothing.
        QCOMPARE(GetProfileString(Profile::Section, QStringLiteral("hostport"), QString()), QStringLiteral("1"));

        // Once a quit is requested, the call returns 2 without showing a dialog: the counter stays
        // at 1.
        QCOMPARE(ShowConnectionSettings({}), 2);
        CDatabaseConnector again;
        again.m_pfnConnectionFailed = ShowConnectionSettings;
        QVERIFY(!again.Connect());
        QCOMPARE(counter.shown, 1);
    }
};

QTEST_MAIN(TestConnectionQuit)
#include "tst_connectionquit.moc"
