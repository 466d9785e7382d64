/*
 * Checks how a database password is encrypted into a block of fixed size, stored in the user's
 * settings and read back. A test saves a password or plants a block under a known passphrase and
 * loads it again, so writing and reading are covered both together and apart. Before each test
 * init switches to private settings and installs a handler that collects notices, and cleanup
 * fails a test that leaves a notice behind. A passphrase has to be set before the save or load
 * that is meant to use it.
 */
#include "db/DatabaseConnector.h"
#include "db/Password.h"
#include "db/ProfileStore.h"
#include "platform/Notice.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTest>

#include <cerrno>
#include <cstring>

namespace {

const QString PasswordEntry = QStringLiteral("password");

QByteArray StoredBlock()
{
    QByteArray bytes;
    GetProfileBinary(Profile::Section, PasswordEntry, bytes);
    return bytes;
}

// GetKeyPassphrase reads this entry, and without it the application name is the key, so a test
// that needs a fixed key calls this before it saves or loads.
void SetPassphrase(const QString& passphrase)
{
    WriteProfileString(QStringLiteral("Security"), QStringLiteral("passphrase"), passphrase);
}

struct ShownNotice {
    NoticeIcon icon;
    QString caption;
    QString text;
};

// Blocks computed once, independently of this code base, with Python:
//   key = hashlib.md5(passphrase.encode('utf-16-le')).digest()
//   plain = password.encode('utf-16-le').ljust(128, b'\0')
//   block = rc4(key, plain)   # textbook RC4: KSA then PRGA, XOR
// and cross-checked with `openssl md5` and `openssl enc -rc4 -provider legacy -nosalt`.
const QByteArray QuilletBlock = QByteArray::fromHex(
    "F4529AB59405D0BD9F107D9B3360B24E9623A662933144EE9A3D5D27A35454DEEE6B84FC52C4FA2F0E6FCBB87453DDC6"
    "88D9F4EB31F5952A897DC49E5B8FF54BFFC6508981763C2004D308A2329A8FDBC68EFA83552A222980B0FF0009B60FB0"
    "5305BB3B3F85E276231EC24712516850F7838B20CC80538DA0F41FE5518E0F47");
// Nine UTF-16 units, so 18 bytes of the block are text and the zero unit at bytes 18 and 19 ends
// it; the lengths in shortValueIsZeroExtended_data count on this.
const QString QuilletPassword = QStringLiteral("s3cret;pw");

} // namespace

class PasswordTest : public QObject {
    Q_OBJECT

    QList<ShownNotice> m_notices;

private slots:
    void init()
    {
        TestDatabase::UsePrivateSettings();
        m_notices.clear();
        SetNoticeHandler([this](NoticeIcon icon, const QString& caption, const QString& text) {
            m_notices.append({icon, caption, text});
        });
    }

    void cleanup()
    {
        // Done first, because a failing QCOMPARE returns at once and would leave the handler in
        // place.
        SetNoticeHandler(nullptr);
        // A notice that a test expects must be taken out of the list there, as cryptoErrorReport
        // does with takeFirst; a leftover counts as an unexpected one.
        QCOMPARE(m_notices.size(), 0);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("ten characters") << QStringLiteral("Abc123!@#x");
        QTest::newRow("empty") << QString();
        QTest::newRow("63 characters") << QString(63, u'p');
        // 16 characters times 4 are 64 units or 128 bytes, which fill the block, so the loader
        // must stop at the block's end instead of at a zero unit.
        QTest::newRow("exactly 64, no terminator") << QStringLiteral("0123456789abcdef").repeated(4);
        QTest::newRow("separators and braces") << QStringLiteral("a;b}c{d=e");
        QTest::newRow("beyond Latin-1") << QStringLiteral(u"Grüße \u20AC \U0001F600");
    }

    void roundTrip()
    {
        QFETCH(QString, password);
        QVERIFY(SavePassword(password));
        QCOMPARE(StoredBlock().size(), PasswordBlockSize);
        QString loaded = QStringLiteral("left over");
        QVERIFY(LoadPassword(loaded));
        QCOMPARE(loaded, password);
    }

    void onlyTheFirst64UnitsAreKept()
    {
        const QString password = QString(64, u'a') + QStringLiteral("tail");
        QVERIFY(SavePassword(password));
        QString loaded;
        QVERIFY(LoadPassword(loaded));
        QCOMPARE(loaded, password.left(64));
    }

    // XOR with zeros gives the bare RC4 key stream, so the stored block is not zero, and running
    // the same function over it again with the same key gives the zeros back.
    void emptyPasswordIsAnEncryptedBlockOfZeros()
    {
        QVERIFY(SavePassword(QString()));
        const QByteArray block = StoredBlock();
        QCOMPARE(block.size(), PasswordBlockSize);
        QVERIFY(block != QByteArray(PasswordBlockSize, '\0'));
        QCOMPARE(CryptPasswordBlock(block, GetKeyPassphrase()), QByteArray(PasswordBlockSize, '\0'));
    }

    void knownAnswer_data()
    {
        QTest::addColumn<QString>("passphrase");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("block");
        QTest::newRow("ASCII") << QStringLiteral("quillet") << QuilletPassword << QuilletBlock;
        QTest::newRow("non-ASCII passphrase and password")
            << QStringLiteral(u"Pässwörd€") << QStringLiteral(u"Grüße \U0001F600")
            << QByteArray::fromHex(
                   "C2370A32424D64AE1E40EA4BFA6079E0B9EB63A52CCF90B6536C72CE71B390A6F33BB406B231ACC27666848B6094F1A1"
                   "80DE3B909956BBB7EEE3FBD9EB51B1A9B5CF31E3AC0F165AEF1BF60D8D4CB7ADA8D632C3968BE9A8FEB735736EDE7BFB"
                   "8EB1460D03D3C64D876C1114B8BF5124FE560C6BF92EF5FE2B21B83E4C96F80A");
    }

    // Tests both directions apart: the block that SavePassword wrote must equal the known one,
    // then the known block is planted and loaded, so an error that cancels out in a round trip
    // still shows.
    void knownAnswer()
    {
        QFETCH(QString, passphrase);
        QFETCH(QString, password);
        QFETCH(QByteArray, block);
        SetPassphrase(passphrase);
        QVERIFY(SavePassword(password));
        QCOMPARE(StoredBlock().toHex().toUpper(), block.toHex().toUpper());

        QVERIFY(WriteProfileBinary(Profile::Section, PasswordEntry, block));
        QString loaded;
        QVERIFY(LoadPassword(loaded));
        QCOMPARE(loaded, password);
    }

    // Blocks stored by the client under its own name stay readable without configuration.
    void defaultKeyIsTheApplicationsName()
    {
        const QString testName = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("quillet"));
        const bool saved = SavePassword(QuilletPassword);
        // Read before the name is put back, because the settings file is named after the
        // application and the old name would lead to another file.
        const QByteArray block = StoredBlock();
        // Restored ahead of the checks, since a failing QVERIFY returns and the later tests would
        // run under the wrong name.
        QCoreApplication::setApplicationName(testName);
        QVERIFY(saved);
        QCOMPARE(block.toHex().toUpper(), QuilletBlock.toHex().toUpper());
    }

    void missingValueIsTheEmptyPassword()
    {
        QVERIFY(SavePassword(QStringLiteral("secret")));
        // Removes the entry itself, which is not the same as storing zero bytes: here LoadPassword
        // succeeds with an empty text, in zeroLengthValueFailsSilently it returns false.
        QSettings(ProfileFileName(), QSettings::IniFormat).remove(Profile::Section + u'/' + PasswordEntry);
        QString loaded = QStringLiteral("left over");
        QVERIFY(LoadPassword(loaded));
        QCOMPARE(loaded, QString());
    }

    void zeroLengthValueFailsSilently()
    {
        QVERIFY(WriteProfileBinary(Profile::Section, PasswordEntry, QByteArray("")));
        QString loaded;
        QVERIFY(!LoadPassword(loaded));
        // The connector then goes on with an empty password.
        QCOMPARE(CDatabaseConnector::ReadSettings().password, QString());
    }

    // No integrity check: another key gives another (wrong) password, not a failure.
    void otherPassphraseGivesAWrongPassword()
    {
        SetPassphrase(QStringLiteral("first store"));
        QVERIFY(SavePassword(QStringLiteral("correct horse")));
        SetPassphrase(QStringLiteral("second store"));
        QString loaded;
        QVERIFY(LoadPassword(loaded));
        QVERIFY(loaded != QStringLiteral("correct horse"));
        QVERIFY(loaded.size() <= PasswordUnits);
    }

    // A value longer than one block was not written by the client: only its first
    // 128 bytes are decrypted, the rest is ignored.
    void overLongValueIsCutToOneBlock_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("valid block and trailing bytes") << QuilletBlock + QByteArray(72, '\xFF') << QuilletPassword;
        // 64 units of z without a zero unit, then 72 bytes of y that would lengthen the result if
        // they were decrypted too.
        QByteArray plain = QByteArray("z\0", 2).repeated(PasswordUnits) + QByteArray(72, 'y');
        // RC4 is symmetric, so the function that decrypts also makes the stored value here; the
        // passphrase must be the one the test sets.
        const QByteArray noTerminator = CryptPasswordBlock(plain, QStringLiteral("quillet"));
        QTest::newRow("no zero unit in the block") << noTerminator << QString(64, u'z');
    }

    void overLongValueIsCutToOneBlock()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, expected);
        SetPassphrase(QStringLiteral("quillet"));
        QVERIFY(WriteProfileBinary(Profile::Section, PasswordEntry, stored));
        QString loaded;
        QVERIFY(LoadPassword(loaded));
        QCOMPARE(loaded, expected);
    }

    // A shorter value is decrypted over its own length; the rest of the block is zero.
    void shortValueIsZeroExtended_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("with terminator") << 20;
        QTest::newRow("without terminator") << 18;
        QTest::newRow("half a unit, high byte zero") << 17;
        QTest::newRow("five units") << 10;
        QTest::newRow("four and a half units") << 9;
    }

    void shortValueIsZeroExtended()
    {
        QFETCH(int, length);
        SetPassphrase(QStringLiteral("quillet"));
        QVERIFY(WriteProfileBinary(Profile::Section, PasswordEntry, QuilletBlock.left(length)));
        QString loaded;
        QVERIFY(LoadPassword(loaded));
        // A stream cipher decrypts a prefix without the rest. 17 bytes give (17 + 1) / 2 = 9
        // units, since the high byte of w is zero anyway; 9 bytes give 5 units; 20 bytes give 10,
        // and left(10) of nine characters is the whole password.
        QCOMPARE(loaded, QuilletPassword.left((length + 1) / 2));
    }

    void cryptoErrorReport()
    {
        ReportCryptoError(QStringLiteral("CryptDeriveKey: "), EINVAL);
        QCOMPARE(m_notices.size(), 1);
        const ShownNotice notice = m_notices.takeFirst();
        QCOMPARE(notice.icon, NoticeIcon::Error);
        QCOMPARE(notice.caption, QCoreApplication::applicationName());
        QCOMPARE(notice.text,
                 QStringLiteral("[CryptoAPI] CryptDeriveKey: ") + QString::fromLocal8Bit(std::strerror(EINVAL)));
        QVERIFY(!notice.text.back().isSpace());
    }
};

QTEST_GUILESS_MAIN(PasswordTest)
#include "tst_password.moc"
