/*
 * Checks the store that keeps connection settings, the password block and the key passphrase in an
 * INI file: defaults, path, text and binary round trips, file rights, and the lookup of the
 * passphrase in user and system scope. Several tests write through the store's functions and look
 * at the file by other means such as QFile or stat, or change the file directly and read it
 * through the store. Before each test init switches to private settings, and
 * freshStoreGivesTheDefaults relies on finding no file there.
 */
#include "db/DatabaseConnector.h"
#include "db/Password.h"
#include "db/ProfileStore.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

#include <sys/stat.h>

namespace {

// Returns 0 when stat fails, which no test expects, so a missing file shows up as a wrong mode.
// The mask drops the file type bits; a regular file would otherwise give 0100600 and not equal
// 0600.
mode_t FileMode(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}

// QSettings cannot be copied; returning the unnamed object builds it directly in the caller, which
// C++17 guarantees.
QSettings SystemStore()
{
    return QSettings(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Orvane"),
                     QCoreApplication::applicationName());
}

} // namespace

class ProfileStoreTest : public QObject {
    Q_OBJECT

private slots:
    void init() { TestDatabase::UsePrivateSettings(); }

    void freshStoreGivesTheDefaults()
    {
        const ConnectionSettings settings = CDatabaseConnector::ReadSettings();
        QCOMPARE(GetProfileInt(Profile::Section, QStringLiteral("dbtype"), 7), 7);
        QCOMPARE(settings.hostName, QStringLiteral("localhost"));
        QCOMPARE(settings.hostPort, QStringLiteral("3306"));
        QCOMPARE(settings.database, QStringLiteral("Quillet"));
        QCOMPARE(settings.fileName, QString());
        QCOMPARE(settings.userName, QStringLiteral("root"));
        QCOMPARE(settings.password, QString());
        QByteArray bytes("left over");
        // A missing entry gives false and also empties the array, so old contents cannot be taken
        // for a stored value.
        QVERIFY(!GetProfileBinary(Profile::Section, QStringLiteral("password"), bytes));
        QVERIFY(bytes.isEmpty());
        // Reading writes nothing.
        QVERIFY(!QFile::exists(ProfileFileName()));
    }

    void storeLivesUnderCompanyAndApplication()
    {
        QVERIFY(WriteProfileString(Profile::Section, QStringLiteral("hostname"), QStringLiteral("db1")));
        QCOMPARE(ProfileFileName(), TestDatabase::UserSettingsFolder() + QStringLiteral("/Orvane/") +
                                        QCoreApplication::applicationName() + QStringLiteral(".ini"));
        QFile file(ProfileFileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.startsWith("[Settings]\n"));
        QVERIFY(text.contains("hostname=db1"));
    }

    void stringsRoundTrip_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("empty") << QString();
        QTest::newRow("plain") << QStringLiteral("db.example.org");
        QTest::newRow("separators") << QStringLiteral("a=b;c,d [e] #f \"g\" \\h");
        QTest::newRow("outer spaces") << QStringLiteral("  padded  ");
        QTest::newRow("unicode") << QStringLiteral(u"Grüße \u20AC \U0001F600");
        QTest::newRow("line break") << QStringLiteral("one\ntwo");
    }

    void stringsRoundTrip()
    {
        QFETCH(QString, value);
        QVERIFY(WriteProfileString(Profile::Section, QStringLiteral("username"), value));
        // The fallback differs from the values written, so an empty text that got lost would come
        // back as the fallback and fail the first row.
        QCOMPARE(GetProfileString(Profile::Section, QStringLiteral("username"), QStringLiteral("default")), value);
    }

    void integersAreReadFromText_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("zero") << QStringLiteral("0") << 0;
        QTest::newRow("three") << QStringLiteral("3") << 3;
        QTest::newRow("eight") << QStringLiteral("8") << 8;
        // Text that is no number gives the fallback of 7; the numbers above differ from 7 so that
        // the two outcomes cannot be mixed up.
        QTest::newRow("not a number") << QStringLiteral("mysql") << 7;
    }

    void integersAreReadFromText()
    {
        QFETCH(QString, stored);
        QFETCH(int, expected);
        QVERIFY(WriteProfileString(Profile::Section, QStringLiteral("dbtype"), stored));
        QCOMPARE(GetProfileInt(Profile::Section, QStringLiteral("dbtype"), 7), expected);
    }

    void binaryRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i)
            all[i] = static_cast<char>(i);
        QTest::newRow("every byte value") << all;
        // An entry of zero bytes is present and reads as true, unlike a missing one; LoadPassword
        // treats the two differently.
        QTest::newRow("zero length") << QByteArray("");
    }

    void binaryRoundTrip()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(WriteProfileBinary(Profile::Section, QStringLiteral("password"), bytes));
        QByteArray read("left over");
        QVERIFY(GetProfileBinary(Profile::Section, QStringLiteral("password"), read));
        QCOMPARE(read, bytes);
    }

    // Another client of the same user may change the file between two reads.
    void eachReadSeesTheFileAsItIsNow()
    {
        QVERIFY(WriteProfileString(Profile::Section, QStringLiteral("hostname"), QStringLiteral("first")));
        QCOMPARE(GetProfileString(Profile::Section, QStringLiteral("hostname"), QString()), QStringLiteral("first"));
        // Written past the store's functions, so a value cached from the first read would show up
        // as a stale result.
        QFile file(ProfileFileName());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[Settings]\nhostname=changed-by-another-client\n");
        file.close();
        QCOMPARE(GetProfileString(Profile::Section, QStringLiteral("hostname"), QString()),
                 QStringLiteral("changed-by-another-client"));
    }

    // The file holds the password block: owner only, whatever the umask.
    void fileIsReadableByItsOwnerOnly()
    {
        // With no mask a plain create could give 0666, so 0600 has to come from the store itself.
        // The mode is taken after two writes because a later write may replace the file and bring
        // its own rights.
        const mode_t previousMask = ::umask(0);
        QVERIFY(WriteProfileString(Profile::Section, QStringLiteral("hostname"), QStringLiteral("db1")));
        const mode_t afterFirstWrite = FileMode(ProfileFileName());
        QVERIFY(SavePassword(QStringLiteral("secret")));
        const mode_t afterPassword = FileMode(ProfileFileName());
        ::umask(previousMask);
        // Compared after the mask is restored, as a failing QCOMPARE returns from the test.
        QCOMPARE(afterFirstWrite, mode_t(0600));
        QCOMPARE(afterPassword, mode_t(0600));
    }

    void existingWideOpenFileIsRestricted()
    {
        // Opening a file does not create its folders, and this test has made no store write yet
        // that could have done so.
        QDir().mkpath(QFileInfo(ProfileFileName()).absolutePath());
        QFile file(ProfileFileName());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Settings]\nhostname=db1\n");
        file.close();
        // Set explicitly, because the umask may already have narrowed the rights at creation.
        QVERIFY(::chmod(QFile::encodeName(ProfileFileName()).constData(), 0644) == 0);
        QVERIFY(SavePassword(QStringLiteral("secret")));
        QCOMPARE(FileMode(ProfileFileName()), mode_t(0600));
        QCOMPARE(GetProfileString(Profile::Section, QStringLiteral("hostname"), QString()), QStringLiteral("db1"));
    }

    void keyPassphraseDefaultsToTheApplicationName()
    {
        QCOMPARE(GetKeyPassphrase(), QCoreApplication::applicationName());
    }

    void keyPassphraseFromUserOrSystemScope()
    {
        QSettings system = SystemStore();
        system.setValue(QStringLiteral("Security/passphrase"), QStringLiteral("deployed by the administrator"));
        // Writes the value out now, so the status below tells of a failed write.
        system.sync();
        QCOMPARE(system.status(), QSettings::NoError);
        QCOMPARE(GetKeyPassphrase(), QStringLiteral("deployed by the administrator"));

        QVERIFY(WriteProfileString(QStringLiteral("Security"), QStringLiteral("passphrase"), QStringLiteral("mine")));
        // The user's entry wins over the system one, which is still in place.
        QCOMPARE(GetKeyPassphrase(), QStringLiteral("mine"));
        // It is not one of the connection settings.
        QCOMPARE(GetProfileString(Profile::Section, QStringLiteral("passphrase"), QStringLiteral("none")),
                 QStringLiteral("none"));
    }
};

QTEST_GUILESS_MAIN(ProfileStoreTest)
#include "tst_profilestore.moc"
