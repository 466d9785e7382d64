#include "support/IssueRows.h"
#include "support/TestDatabase.h"
#include "support/UiHooks.h"

#include "app/QuilletApp.h"
#include "db/ProfileStore.h"
#include "platform/QuitRequest.h"
#include "ui/QuilletDlg.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// Works the first visible window of class T that is ready, once an event loop runs.
template <typename T>
void WhenReady(const std::function<bool(T&)>& ready, const std::function<void(T&)>& action)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, ready, action] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<T*>(widget);
            if (window && window->isVisible() && ready(*window)) {
                timer->stop();
                timer->deleteLater();
                action(*window);
                return;
            }
        }
    });
    timer->start();
}

} // namespace

class TestQuilletApp : public QObject {
    Q_OBJECT

    CQuilletApp& m_application;

public:
    explicit TestQuilletApp(CQuilletApp& application)
        : m_application(application)
    {
    }

private slots:
    void initTestCase()
    {
        const QString problem = TestDatabase::Prepare(QStringLiteral("QuilletApp"));
        if (!problem.isEmpty())
            QFAIL(qPrintable(problem));
        QVERIFY(IssueRows::AddUsers({QStringLiteral("Alice Moreau")}));
        QVERIFY(IssueRows::AddIssue({.title = "Listed at start", .reporter = 1}));
    }

    void clientEndsWithStatusZeroWhenTheWindowCloses()
    {
        UiHooks hooks;
        // Start-up takes its settings folder from the environment (here the one that
        // holds the test server's settings) and keeps it from the programs it starts.
        qputenv(SettingsFolderVariable, TestDatabase::UserSettingsFolder().toLocal8Bit());
        // Once the issue is listed the start is over and the window runs.
        bool listed = false;
        WhenReady<CQuilletDlg>(
            [](CQuilletDlg& window) { return window.findChild<QTableWidget*>(QStringLiteral("IssueList"))->rowCount() == 1; },
            [&listed](CQuilletDlg& window) {
                listed = true;
                QTest::keyClick(&window, Qt::Key_Escape);
            });
        QCOMPARE(m_application.InitInstance(), 0);
        QVERIFY(listed);
        QVERIFY(hooks.messages.isEmpty());
        QVERIFY(!qEnvironmentVariableIsSet(SettingsFolderVariable));
    }

    // Last: the quit request stays for the rest of the process.
    void quitInTheConnectionSettingsEndsTheClientWithoutAMessage()
    {
        UiHooks hooks;
        // Nothing listens on port 1 of the loopback address.
        WriteProfileString(Profile::Section, QStringLiteral("hostport"), QStringLiteral("1"));
        bool asked = false;
        WhenReady<QDialog>([](QDialog& dialog) { return dialog.findChild<QPushButton*>(QStringLiteral("quitButton")); },
                           [&asked](QDialog& dialog) {
                               asked = true;
                               QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("quitButton")),
                                                 Qt::LeftButton);
                           });
        const int status = m_application.InitInstance();
        QVERIFY(asked);
        QVERIFY(IsQuitRequested());
        QCOMPARE(status, QuitExitCode());
        QVERIFY(hooks.messages.isEmpty());
    }
};

int main(int argc, char* argv[])
{
    CQuilletApp application(argc, argv);
    TestQuilletApp test(application);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_quilletapp.moc"
