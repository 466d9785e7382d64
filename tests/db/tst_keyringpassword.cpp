// The password in the desktop's keyring, against a real Secret Service (GNOME Keyring on a
// private session bus) and the test server.
#include "support/KeyringFixture.h"
#include "support/PrivateSecretService.h"
#include "support/TestDatabase.h"
#include "support/UiHooks.h"
#include "support/WaitLimits.h"
#include "support/WindowAnswer.h"

#include "app/QuilletApp.h"

#include "controls/SecureEdit.h"
#include "db/DatabaseConnector.h"
#include "db/Password.h"
#include "db/PasswordMigration.h"
#include "db/ProfileStore.h"
#include "ui/ConnectionSettingsDlg.h"
#include "ui/KeyringQuestion.h"
#include "ui/KeyringQuestionTexts.h"
#include "ui/QuilletDlg.h"

#include <QApplication>
#include <QTest>

#include <atomic>
#include <thread>

using KeyringFixture::ConnectAnew;
using KeyringFixture::InFile;

class TestKeyringPassword : public QObject {
    Q_OBJECT

    PrivateSecretService& m_Keyring;
    CQuilletApp& m_Application;

public:
    TestKeyringPassword(PrivateSecretService& keyring, CQuilletApp& application)
        : m_Keyring(keyring), m_Application(application)
    {}

private slots:
    void initTestCase()
    {
        // First: the process reaches a bus only once it knows the private one.
        const QString problem = m_Keyring.Start();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        REQUIRE_TEST_DATABASE(TestDatabase::Prepare(QStringLiteral("QuilletKeyringPassword")));
    }

    // Settings as an older client wrote them: the password in the file's block.
    void init() { KeyringFixture::UseBlockSettings(); }

    void cleanup() { KeyringFixture::Clean(); }

    // placeBefore: what the user chose at an earlier start (-1 nothing yet, 0 the file, 1 the
    // keyring, whose block is then the fallback written while no keyring answered).
    void theFirstConnectionMovesTheBlockAsTheUserChose_data()
    {
        QTest::addColumn<int>("placeBefore");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("moved");
        QTest::newRow("not asked yet, Yes") << -1 << QMessageBox::Yes << true << true;
        QTest::newRow("not asked yet, No") << -1 << QMessageBox::No << true << false;
        QTest::newRow("keyring chosen earlier: moved unasked") << 1 << QMessageBox::No << false << true;
        QTest::newRow("file chosen earlier: not asked again") << 0 << QMessageBox::Yes << false << false;
    }

    void theFirstConnectionMovesTheBlockAsTheUserChose()
    {
        QFETCH(int, placeBefore);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, asked);
        QFETCH(bool, moved);
        if (placeBefore >= 0)
            QVERIFY(ChoosePasswordPlace(placeBefore == 1));
        const QByteArray block = InFile("password").toByteArray();
        QCOMPARE(block.size(), PasswordBlockSize);

        UiHooks hooks;
        hooks.answers = {answer};
        OfferKeyringAtNextConnection(AskToKeepPasswordInKeyring);
        QVERIFY(ConnectAnew());
        QCOMPARE(hooks.messages.size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(hooks.messages.first().icon, QMessageBox::Question);
            QCOMPARE(hooks.messages.first().caption, QStringLiteral("Quillet"));
            QCOMPARE(hooks.messages.first().text, QString(KeyringQuestionTexts::MoveToKeyring));
        }
        QCOMPARE(InFile("passwordkeyring").toString(), moved ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(m_Keyring.Lookup(ProfileFileName()), moved ? TestDatabase::Password() : QString());
        if (moved)
            QVERIFY(!InFile("password").isValid());
        else
            QCOMPARE(InFile("password").toByteArray(), block);

        // The password where it is kept now is the right one, and no later start asks again.
        OfferKeyringAtNextConnection(AskToKeepPasswordInKeyring);
        QVERIFY(ConnectAnew());
        QCOMPARE(hooks.messages.size(), asked ? 1 : 0);
    }

    // Nothing to protect: the user of an account without a password is not asked.
    void anEmptyPasswordIsNotOffered()
    {
        const QString userName = QStringLiteral("quillet_keyring_empty");
        const QString account = QStringLiteral("'%1'@'127.0.0.1'").arg(userName);
        QVERIFY(
            TestDatabase::Execute({QStringLiteral("DROP USER IF EXISTS %1;").arg(account),
                                   QStringLiteral("CREATE USER %1 IDENTIFIED BY '';").arg(account),
                                   QStringLiteral("GRANT ALL ON `%1`.* TO %2;").arg(TestDatabase::Name(), account)}));
        QVERIFY(CDatabaseConnector::WriteSettings(
            {QStringLiteral("127.0.0.1"), TestDatabase::Port(), TestDatabase::Name(), QString(), userName, QString()}));
        const QByteArray block = InFile("password").toByteArray();
        QCOMPARE(block.size(), PasswordBlockSize);

        UiHooks hooks;
        OfferKeyringAtNextConnection(AskToKeepPasswordInKeyring);
        const bool connected = ConnectAnew();
        TestDatabase::WriteConnectionSettings(TestDatabase::Name());
        TestDatabase::Execute(QStringLiteral("DROP USER IF EXISTS %1;").arg(account));
        QVERIFY(connected);
        QVERIFY(hooks.messages.isEmpty());
        QVERIFY(!InFile("passwordkeyring").isValid());
    }

    // The start reads the user and the issues on connections of their own at the same time.
    void connectionsMadeAtTheSameTimeAskOnce()
    {
        UiHooks hooks;
        hooks.answers = {QMessageBox::Yes};
        OfferKeyringAtNextConnection(AskToKeepPasswordInKeyring);
        std::atomic<int> connected = 0;
        std::atomic<int> finished = 0;
        const auto connect = [&] {
            CDatabaseConnector connector;
            if (connector.Connect(CDatabaseConnector::Session::Own))
                ++connected;
            ++finished;
        };
        std::thread first(connect);
        std::thread second(connect);
        // The question is shown on this thread, which keeps taking events meanwhile.
        const bool done = QTest::qWaitFor([&] { return finished == 2; }, WaitLimits::Milliseconds(WaitLimits::Window));
        first.join();
        second.join();
        QVERIFY(done);
        QCOMPARE(connected.load(), 2);
        QCOMPARE(hooks.messages.size(), 1);
        QCOMPARE(m_Keyring.Lookup(ProfileFileName()), TestDatabase::Password());
    }

    void theSettingsDialogShowsAndStoresTheKeyringsPassword()
    {
        QVERIFY(ChoosePasswordPlace(true));
        QVERIFY(SavePassword(TestDatabase::Password()));
        QVERIFY(!InFile("password").isValid());

        UiHooks hooks;
        CConnectionSettingsDlg dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* password = dialog.findChild<CSecureEdit*>(QStringLiteral("passwordEdit"));
        QCOMPARE(password->GetRealText(), TestDatabase::Password());
        QCOMPARE(password->text(), QString(TestDatabase::Password().size(), CSecureEdit::MaskCharacter));
        password->setFocus();
        QTest::keyClick(password, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(password, Qt::Key_Delete);
        QTest::keyClicks(password, QStringLiteral("n3w;pass"));
        QTest::keyClick(password, Qt::Key_Return);

        QVERIFY(hooks.messages.isEmpty());
        QCOMPARE(dialog.result(), CConnectionSettingsDlg::ResultOk);
        QCOMPARE(m_Keyring.Lookup(ProfileFileName()), QStringLiteral("n3w;pass"));
        QVERIFY(!InFile("password").isValid());
        QCOMPARE(CDatabaseConnector::ReadSettings().password, QStringLiteral("n3w;pass"));
    }

    // The client's own start asks after its first connection; Yes moves the password.
    void theClientAsksAtItsStart()
    {
        UiHooks hooks;
        hooks.answers = {QMessageBox::Yes};
        qputenv(SettingsFolderVariable, TestDatabase::UserSettingsFolder().toLocal8Bit());
        const WindowAnswer started(
            QStringLiteral("main window after its start"),
            []() -> QWidget* {
                // Running modally: the start, with its reads, is over.
                for (QWidget* widget : QApplication::topLevelWidgets()) {
                    if (qobject_cast<CQuilletDlg*>(widget) && widget->testAttribute(Qt::WA_ShowModal))
                        return widget;
                }
                return nullptr;
            },
            // Nothing typed: the close box ends the client.
            [](QWidget& window) { window.close(); });
        QCOMPARE(m_Application.InitInstance(), 0);
        QVERIFY2(started.Failure().isEmpty(), qPrintable(started.Failure()));
        QCOMPARE(hooks.messages.size(), 1);
        QCOMPARE(hooks.messages.first().text, QString(KeyringQuestionTexts::MoveToKeyring));
        QCOMPARE(m_Keyring.Lookup(ProfileFileName()), TestDatabase::Password());
        QVERIFY(!InFile("password").isValid());
    }
};

int main(int argc, char* argv[])
{
    // Made first, ended last: the client's connection to its bus ends with the application object.
    PrivateSecretService keyring;
    CQuilletApp application(argc, argv);
    TestKeyringPassword test(keyring, application);
    return QTest::qExec(&test, argc, argv);
}
#include "tst_keyringpassword.moc"
