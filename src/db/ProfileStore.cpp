/*
 * Reads and writes the user's settings through a QSettings object opened anew for each call. The
 * calls share three values held in function-local statics: the company key, the folder set as
 * root, and a counter that moves with each write and each change of root. The company key is part
 * of the file's path, so it has to be set before the first read or write.
 */
#include "db/ProfileStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <atomic>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString& CompanyKey()
{
    static QString company;
    return company;
}

// The settings folder the variable named, or empty.
QString& TakenSettingsFolder()
{
    static QString folder;
    return folder;
}

std::atomic<quint64>& Generation()
{
    static std::atomic<quint64> generation = 0;
    return generation;
}

// QSettings keeps its fallbacks on, so a key missing from the user's own file may be answered from
// a company-wide or system-wide one.
QSettings OpenStore()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, CompanyKey(), QCoreApplication::applicationName());
}

QString Key(const QString& section, const QString& entry)
{
    return section + u'/' + entry;
}

// The file holds the password block, so it is created readable by its owner only.
void CreatePrivately(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray native = QFile::encodeName(path);
    // Without O_TRUNC an existing file keeps its contents, and the mode counts only when the file
    // is created. O_NOFOLLOW refuses a symbolic link as the last part of the path.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd >= 0)
        ::close(fd);
}

bool Write(const QString& key, const QVariant& value)
{
    // A write that fails moves the counter too, which costs a reader no more than a needless read.
    ++Generation();
    QSettings store = OpenStore();
    CreatePrivately(store.fileName());
    // The mask covers files that QSettings creates itself during sync. It belongs to the whole
    // process, so the earlier one is put back directly afterwards.
    const mode_t previousMask = ::umask(077);
    store.setValue(key, value);
    store.sync();
    ::umask(previousMask);
    QFile::setPermissions(store.fileName(), QFile::ReadOwner | QFile::WriteOwner);
    // setValue changes only memory; the status tells about the file because sync has run before.
    return store.status() == QSettings::NoError;
}

} // namespace

void SetRegistryKey(const QString& company)
{
    CompanyKey() = company;
    ++Generation();
}

quint64 ProfileGeneration()
{
    return Generation();
}

void TakeSettingsFolderFromEnvironment()
{
    if (!qEnvironmentVariableIsSet(SettingsFolderVariable))
        return;
    const QString folder = qEnvironmentVariable(SettingsFolderVariable);
    // A variable that is set but empty is removed as well, and the root then stays as it was.
    qunsetenv(SettingsFolderVariable);
    if (!folder.isEmpty())
        SetSettingsFolder(folder);
}

void SetSettingsFolder(const QString& folder)
{
    // setPath does not reach QSettings objects that already exist; it works here because OpenStore
    // makes a new one each time.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    TakenSettingsFolder() = folder;
    ++Generation();
}

int GetProfileInt(const QString& section, const QString& entry, int defaultValue)
{
    bool ok = false;
    const int value = OpenStore().value(Key(section, entry)).toInt(&ok);
    // An absent entry fails the conversion just as a text such as "abc" does, so both give
    // defaultValue.
    return ok ? value : defaultValue;
}

QString GetProfileString(const QString& section, const QString& entry, const QString& defaultValue)
{
    const QVariant value = OpenStore().value(Key(section, entry));
    // An entry stored as an empty text is valid and comes back empty, not as defaultValue.
    return value.isValid() ? value.toString() : defaultValue;
}

bool GetProfileBinary(const QString& section, const QString& entry, QByteArray& bytes)
{
    const QVariant value = OpenStore().value(Key(section, entry));
    bytes = value.isValid() ? value.toByteArray() : QByteArray();
    return value.isValid();
}

bool WriteProfileString(const QString& section, const QString& entry, const QString& value)
{
    return Write(Key(section, entry), value);
}

bool WriteProfileBinary(const QString& section, const QString& entry, const QByteArray& bytes)
{
    return Write(Key(section, entry), bytes);
}

QString GetKeyPassphrase()
{
    const QString passphrase = OpenStore().value(QStringLiteral("Security/passphrase")).toString();
    return passphrase.isEmpty() ? QCoreApplication::applicationName() : passphrase;
}

QString ProfileFileName()
{
    return OpenStore().fileName();
}

QString ProfileStateFolder()
{
    if (!TakenSettingsFolder().isEmpty())
        return TakenSettingsFolder() + QStringLiteral("/state");
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' + CompanyKey() + u'/' +
           QCoreApplication::applicationName();
}
