#include "controls/UiServices.h"
#include "db/ProfileStore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A script points the client at its own settings folder through the environment;
// the client keeps that to itself, so that the programs it starts (the opener of
// an attachment and the viewer it runs) see the user's own desktop settings.
class TestSettingsFolder : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

    QString SettingsFolder() const { return m_folder.filePath(QStringLiteral("config")); }
    QString OpenerFolder() const { return m_folder.filePath(QStringLiteral("bin")); }
    // What the stand-in opener saw: its environment, then a line with its arguments.
    QString OpenerRecord() const { return m_folder.filePath(QStringLiteral("opener-saw")); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(QDir().mkpath(OpenerFolder()));
        // A stand-in for the desktop's opener, found first on the search path.
        const QString opener = OpenerFolder() + QStringLiteral("/xdg-open");
        QFile script(opener);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nenv > '%1.part'\necho \"opened: $*\" >> '%1.part'\nmv '%1.part' '%1'\n")
                         .arg(OpenerRecord())
                         .toUtf8());
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("PATH", (OpenerFolder() + u':' + qEnvironmentVariable("PATH")).toLocal8Bit());

        qputenv(SettingsFolderVariable, SettingsFolder().toLocal8Bit());
        TakeSettingsFolderFromEnvironment();
        SetRegistryKey(QStringLiteral("Orvane"));
    }

    void theSettingsLiveInTheNamedFolder()
    {
        QCOMPARE(ProfileFileName(),
                 SettingsFolder() + QStringLiteral("/Orvane/%1.ini").arg(QCoreApplication::applicationName()));
        QVERIFY(WriteProfileString(Profile::Section, QStringLiteral("hostname"), QStringLiteral("db.example")));
        QVERIFY(QFile::exists(ProfileFileName()));
        QCOMPARE(GetProfileString(Profile::Section, QStringLiteral("hostname"), QString()),
                 QStringLiteral("db.example"));
    }

    void theVariableIsGoneFromTheClientsEnvironment() { QVERIFY(!qEnvironmentVariableIsSet(SettingsFolderVariable)); }

    void anOpenedFileSeesNeitherTheVariableNorTheFolder()
    {
        const QString document = m_folder.filePath(QStringLiteral("notes.txt"));
        QVERIFY(UiServices::OpenWithDesktop(document));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(OpenerRecord()), 10000);
        QFile record(OpenerRecord());
        QVERIFY(record.open(QIODevice::ReadOnly));
        const QString seen = QString::fromLocal8Bit(record.readAll());
        QVERIFY2(seen.contains(QStringLiteral("opened: ") + document), qPrintable(seen));
        QVERIFY2(!seen.contains(QString::fromLatin1(SettingsFolderVariable)), qPrintable(seen));
        QVERIFY2(!seen.contains(SettingsFolder()), qPrintable(seen));
    }
};

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    TestSettingsFolder test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settingsfolder.moc"
