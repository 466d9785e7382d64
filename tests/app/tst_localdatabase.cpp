/*
 * Runs the set-up script against a temporary data folder, points the settings at the folder whose
 * path the script prints, and checks the account named there against the running server.
 * initTestCase must come first: the tests read the settings through the paths it sets, and the
 * last one compares with the path it kept. The server is addressed by a folder inside the
 * temporary one, and a script stops it at the end.
 */
#include "support/TestDatabase.h"

#include "db/DatabaseConnector.h"
#include "db/ProfileStore.h"
#include "model/IssueDataList.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The local default database of scripts/run, set up in a data folder of its own:
// the client's settings name an account of its own, never the server's root.

namespace {

const QString SourceDir = QStringLiteral(QUILLET_SOURCE_DIR);
const QString BuildDir = QStringLiteral(QUILLET_BUILD_DIR);

} // namespace

class TestLocalDatabase : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dataHome;
    QString m_strConfig;

    QString DatabaseFolder() const { return m_dataHome.filePath(QStringLiteral("quillet/db")); }

    // Runs scripts/local-database; its output is the settings folder it wrote.
    QString SetUp()
    {
        QProcess setup;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Only the script sees this value; the test's own environment stays as it was.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dataHome.path());
        setup.setProcessEnvironment(environment);
        setup.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        setup.start(SourceDir + QStringLiteral("/scripts/local-database"), {BuildDir});
        // A time-out after two minutes, a crash and a non-zero exit code all end in the same empty
        // string, which initTestCase rejects.
        if (!setup.waitForFinished(120000) || setup.exitStatus() != QProcess::NormalExit || setup.exitCode() != 0)
            return QString();
        return QString::fromLocal8Bit(setup.readAllStandardOutput()).trimmed();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dataHome.isValid());
        m_strConfig = SetUp();
        QVERIFY(!m_strConfig.isEmpty());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_strConfig);
        // QSettings falls back to the system scope for keys the user scope lacks, so machine-wide
        // settings must not be found here.
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, m_dataHome.filePath(QStringLiteral("system")));
        QCoreApplication::setApplicationName(QStringLiteral("quillet"));
        SetRegistryKey(QStringLiteral("Orvane"));
    }

    void cleanupTestCase()
    {
        QProcess::execute(SourceDir + QStringLiteral("/scripts/db-server"), {QStringLiteral("stop"), DatabaseFolder()});
    }

    void theClientUsesItsOwnAccount()
    {
        const ConnectionSettings settings = CDatabaseConnector::ReadSettings();
        QCOMPARE(settings.userName, QStringLiteral("quillet"));
        QVERIFY(!settings.password.isEmpty());
        // CURRENT_USER() names the account the server matched, host included, not the name the
        // client sent.
        QCOMPARE(TestDatabase::QueryValue(QStringLiteral("SELECT CURRENT_USER();")),
                 QStringLiteral("quillet@127.0.0.1"));
        CIssueDataList issues;
        QVERIFY(issues.LoadAll());
        QVERIFY(issues.GetSize() > 0);
    }

    void thatAccountCannotAdministerTheServer()
    {
        CDatabaseConnector connector;
        QVERIFY(connector.Connect());
        QVERIFY(!connector.ExecuteSQL(QStringLiteral("DROP TABLE `IssueData`;")));
        QVERIFY(!connector.ExecuteSQL(QStringLiteral("SELECT `User` FROM `mysql`.`user`;")));
        // A statement that succeeds on the same connection shows that the two refusals came from
        // missing rights, not from a lost connection, and that the table is still there.
        QVERIFY(connector.ExecuteSQL(QStringLiteral("SELECT COUNT(*) FROM `IssueData`;")));
    }

    void itsPasswordIsRandomAndPrivate()
    {
        const QFileInfo password(DatabaseFolder() + QStringLiteral("/client-password"));
        QVERIFY(password.exists());
        // Masks out the owner's read and write bits and expects nothing left: mode 0600 passes,
        // while 0640 leaves ReadGroup and fails.
        QCOMPARE(password.permissions() & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                            QFileDevice::WriteUser),
                 QFileDevice::Permissions());
        // The size includes the final newline, so 16 bytes mean a password of at least 15.
        QVERIFY(password.size() >= 16);
        // A file that cannot be opened yields an empty array, which never equals a text ending in
        // a newline, so that case fails too.
        QCOMPARE(CDatabaseConnector::ReadSettings().password.toUtf8() + '\n', [&] {
            QFile file(password.filePath());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }());
    }

    void aSecondSetUpKeepsTheAccount()
    {
        // Read before the script runs again, as the second run could replace it.
        const QString before = CDatabaseConnector::ReadSettings().password;
        QCOMPARE(SetUp(), m_strConfig);
        QCOMPARE(CDatabaseConnector::ReadSettings().password, before);
        QCOMPARE(TestDatabase::QueryValue(QStringLiteral("SELECT CURRENT_USER();")),
                 QStringLiteral("quillet@127.0.0.1"));
    }
};

QTEST_GUILESS_MAIN(TestLocalDatabase)
#include "tst_localdatabase.moc"
