/*
 * Points the client's settings at one of the benchmark databases and derives the floor's
 * connection from those same settings. Use must come before FloorLink, which reads back what was
 * last written, a substituted port included.
 */
#include "support/BenchDatabase.h"

#include "db/DatabaseConnector.h"
#include "db/ProfileStore.h"

#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace BenchDatabase {

namespace {

QString Port()
{
    return qEnvironmentVariable("QUILLET_BENCH_DB_PORT");
}

QString Password()
{
    return qEnvironmentVariable("QUILLET_BENCH_DB_PASSWORD");
}

QTemporaryDir& Folder()
{
    // Created on first call and removed with its contents when the program ends normally.
    static QTemporaryDir folder;
    return folder;
}

} // namespace

QString Problem()
{
    if (Port().isEmpty() || Password().isEmpty())
        return QStringLiteral("QUILLET_BENCH_DB_PORT and QUILLET_BENCH_DB_PASSWORD are not set: run scripts/bench");
    return QString();
}

QString Account()
{
    return QStringLiteral("root");
}

QString SettingsFolder()
{
    return Folder().path();
}

QString ServerPort()
{
    return Port();
}

void Use(const Database& database, const QString& port)
{
    static bool prepared = false;
    // Done once per process and before any settings are written, because setPath only affects
    // QSettings objects created after it.
    if (!prepared) {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Folder().path());
        SetRegistryKey(QStringLiteral("Orvane"));
        SetDefaultConnectionFailedFunction(nullptr);
        prepared = true;
    }
    ConnectionSettings settings;
    settings.hostName = QStringLiteral("127.0.0.1");
    // A given port, such as a DelayingProxy's, replaces the server's own.
    settings.hostPort = port.isEmpty() ? Port() : port;
    settings.database = database.name;
    settings.userName = Account();
    settings.password = Password();
    CDatabaseConnector::WriteSettings(settings);
}

Floor::Link FloorLink()
{
    const QString connection = CDatabaseConnector::BuildConnectionString(7, CDatabaseConnector::ReadSettings());
    // The connection string holds the session set-up (the driver sends it).
    return Floor::Link{connection.toStdU16String(), std::string()};
}

std::string Narrow(const QString& text)
{
    return text.toStdString();
}

} // namespace BenchDatabase
