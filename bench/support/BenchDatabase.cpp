#include "BenchDatabase.h"

#include "db/DatabaseConnector.h"
#include "db/Password.h"
#include "db/ProfileStore.h"

#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace BenchDatabase {

QString Port()
{
    return qEnvironmentVariable("QUILLET_BENCH_DB_PORT");
}

QString Password()
{
    return qEnvironmentVariable("QUILLET_BENCH_DB_PASSWORD");
}

QString Problem()
{
    if (Port().isEmpty() || Password().isEmpty())
        return QStringLiteral("QUILLET_BENCH_DB_PORT and QUILLET_BENCH_DB_PASSWORD are not set: run scripts/bench");
    return QString();
}

void Use(const QString& database)
{
    static std::unique_ptr<QTemporaryDir> folder;
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder->path());
        SetRegistryKey(QStringLiteral("Orvane"));
        SetDefaultConnectionFailedFunction(nullptr);
        WriteProfileString(Profile::Section, QStringLiteral("hostname"), QStringLiteral("127.0.0.1"));
        WriteProfileString(Profile::Section, QStringLiteral("hostport"), Port());
        WriteProfileString(Profile::Section, QStringLiteral("username"), QStringLiteral("root"));
        SavePassword(Password());
    }
    WriteProfileString(Profile::Section, QStringLiteral("database"), database);
}

} // namespace BenchDatabase
