#include "support/IssueRows.h"
#include "support/TestDatabase.h"
#include "support/UiHooks.h"
#include "support/WindowAnswer.h"

#include "app/QuilletApp.h"
#include "db/ProfileStore.h"
#include "platform/QuitRequest.h"
#include "ui/QuilletDlg.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Answers the first visible window of class T that is ready.
template <typename T>
std::unique_ptr<WindowAnswer> WhenReady(const QString& expected, const std::function<bool(T&)>& ready,
                                        const std::function<void(T&)>& action)
{
    return std::make_unique<WindowAnswer>(
        expected,
        [ready]() -> QWidget* {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* window = qobject_cast<T*>(widget);
                if (window && window->isVisible() && ready(*window))
                    return window;
            }
            return nullptr;
        },
        [action](QWidget& window) { action(static_cast<T&>(window)); });
}

} // namespace

class TestQuilletApp : public QObject {
    Q_OBJECT

    CQuilletApp& m_application;

public:
    explicit TestQuilletApp(CQuilletApp& application) : m_application(application) {}

private slots:
    void initTestCase()
    {
        REQUIRE_TEST_DATABASE(TestDatabase::Prepare(QStringLiteral("QuilletApp")));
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
        const auto listed = WhenReady<CQuilletDlg>(
            QStringLiteral("main window listing the issue"),
            [](CQuilletDlg& window) {
                const auto* list = window.findChild<QTableView*>(QStringLiteral("IssueList"));
                return list && list->model() && list->model()->rowCount() == 1;
            },
            // Esc never ends the client; the close box does, with nothing typed.
            [](CQuilletDlg& window) { window.close(); });
        QCOMPARE(m_application.InitInstance(), 0);
        QVERIFY2(listed->Failure().isEmpty(), qPrintable(listed->Failure()));
        QVERIFY(hooks.messages.isEmpty());
        QVERIFY(!qEnvironmentVariableIsSet(SettingsFolderVariable));
    }

    // quillet --issue N: the window opens with issue N shown, or says that it is not listed.
    void theIssueOfTheCommandLineIsShownAtStart_data()
    {
        QTest::addColumn<quint32>("issueId");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("told");
        QTest::newRow("listed") << 1u << "1" << QString();
        QTest::newRow("not listed") << 99u << "ID#"
                                    << "Issue 99 is not among the issues listed, so it is not shown.";
    }

    void theIssueOfTheCommandLineIsShownAtStart()
    {
        QFETCH(quint32, issueId);
        QFETCH(QString, shown);
        QFETCH(QString, told);
        UiHooks hooks;
        qputenv(SettingsFolderVariable, TestDatabase::UserSettingsFolder().toLocal8Bit());
        QString idShown;
        const auto started = WhenReady<CQuilletDlg>(
            QStringLiteral("main window after its start"),
            // Running modally: the start, with the issue's reads, is over.
            [](CQuilletDlg& window) { return window.testAttribute(Qt::WA_ShowModal); },
            [&idShown](CQuilletDlg& window) {
                idShown = window.findChild<QLabel*>(QStringLiteral("IssueId"))->text();
                // Esc never ends the client; the close box does, with nothing typed.
                window.close();
            });
        StartRequest request;
        request.issueId = issueId;
        QCOMPARE(m_application.InitInstance(request), 0);
        QVERIFY2(started->Failure().isEmpty(), qPrintable(started->Failure()));
        QCOMPARE(idShown, shown);
        QCOMPARE(hooks.messages.isEmpty() ? QString() : hooks.messages.first().text, told);
    }

    // Last: the quit request stays for the rest of the process.
    void quitInTheConnectionSettingsEndsTheClientWithoutAMessage()
    {
        UiHooks hooks;
        // Nothing listens on port 1 of the loopback address.
        WriteProfileString(Profile::Section, QStringLiteral("hostport"), QStringLiteral("1"));
        const auto asked = WhenReady<QDialog>(
            QStringLiteral("connection settings dialog"),
            [](QDialog& dialog) { return dialog.findChild<QPushButton*>(QStringLiteral("quitButton")) != nullptr; },
            [](QDialog& dialog) {
                QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("quitButton")), Qt::LeftButton);
            });
        const int status = m_application.InitInstance();
        QVERIFY2(asked->Failure().isEmpty(), qPrintable(asked->Failure()));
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
