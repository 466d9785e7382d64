// The password where no keyring can be reached at all (no session bus): the block in the
// settings file, as ever, against the test server.
#include "support/KeyringFixture.h"
#include "support/TestDatabase.h"
#include "support/UiHooks.h"

#include "db/DatabaseConnector.h"
#include "db/Password.h"
#include "db/PasswordMigration.h"
#include "db/ProfileStore.h"
#include "ui/KeyringQuestion.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

using KeyringFixture::ConnectAnew;
using KeyringFixture::InFile;

namespace {

// With no bus, "no keyring" is known at once.
constexpr qint64 AtOnceMs = 3000;

// The block SavePassword stores for password: its first 64 units, zero-filled, encrypted.
QByteArray BlockOf(const QString& password)
{
    QByteArray plain(PasswordBlockSize, '\0');
    for (qsizetype i = 0; i < password.size(); ++i) {
        plain[2 * i] = static_cast<char>(password[i].unicode() & 0xFF);
        plain[2 * i + 1] = static_cast<char>(password[i].unicode() >> 8);
    }
    return CryptPasswordBlock(plain, GetKeyPassphrase());
}

// The connection settings dialog as a user answers it: the right password, OK.
int TypeTheRightPassword(const ConnectionFailure&)
{
    TestDatabase::WriteConnectionSettings(TestDatabase::Name());
    return 1;
}

} // namespace

class TestKeyringFallback : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // No bus at this address: nothing of the process reaches one.
        qputenv("DBUS_SESSION_BUS_ADDRESS",
                (QStringLiteral("unix:path=") + QDir::temp().filePath(QStringLiteral("no-session-bus"))).toLocal8Bit());
        REQUIRE_TEST_DATABASE(TestDatabase::Prepare(QStringLiteral("QuilletKeyringFallback")));
    }

    void init() { KeyringFixture::UseBlockSettings(); }

    void cleanup() { KeyringFixture::Clean(); }

    void nobodyIsAskedAndTheFileStaysAsItWas()
    {
        QFile file(ProfileFileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        QCOMPARE(InFile("password").toByteArray(), BlockOf(TestDatabase::Password()));

        UiHooks hooks;
        OfferKeyringAtNextConnection(AskToKeepPasswordInKeyring);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(ConnectAnew());
        QVERIFY2(timer.elapsed() < AtOnceMs, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
        QVERIFY(hooks.messages.isEmpty());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    // The user chose the keyring on a day one answered; today none does.
    void aChosenKeyringFallsBackToTheBlock()
    {
        QVERIFY(ChoosePasswordPlace(true));
        // As after the move: the password was only in the keyring.
        QVERIFY(RemoveProfileValue(Profile::Section, QStringLiteral("password")));
        QString password = QStringLiteral("left over");
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!LoadPassword(password));
        QVERIFY2(timer.elapsed() < AtOnceMs, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
        QCOMPARE(password, QString());

        // The connection with the empty password fails; what the user types then is kept in the block.
        CDatabaseConnector connector;
        connector.m_pfnConnectionFailed = TypeTheRightPassword;
        QVERIFY(connector.Connect(CDatabaseConnector::Session::Own));
        QCOMPARE(InFile("password").toByteArray(), BlockOf(TestDatabase::Password()));
        QCOMPARE(InFile("passwordkeyring").toString(), QStringLiteral("1"));
        QVERIFY(LoadPassword(password));
        QCOMPARE(password, TestDatabase::Password());
    }
};

QTEST_MAIN(TestKeyringFallback)
#include "tst_keyringfallback.moc"
