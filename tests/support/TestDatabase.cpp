/*
 * Gives a test process its own settings folder and a freshly built database on the server
 * announced in the environment. Prepare does this in order: check the port, redirect the settings,
 * create the database, point the settings at it, load the schema. Execute and QueryValue then
 * connect through those stored settings, so they reach whatever server and database were written
 * last. The settings folder and the database name are kept in function statics shared by the whole
 * process.
 */
#include "TestDatabase.h"

#include "db/DatabaseConnector.h"
#include "db/DatabaseRecordset.h"
#include "db/ProfileStore.h"
#include "model/TableNames.h"
#include "platform/Product.h"

#include <QFile>
#include <QSettings>

namespace {

// Ends every problem text: the tests need the server that scripts/test starts.
const QString HowToRun = QStringLiteral(
    ": run the tests through scripts/test (scripts/test -R NAME for some of them), which starts their private "
    "MariaDB server and tells them where it is");

// Empty until Prepare sets it; the fault classes read it through Name() to restore the settings.
QString& CurrentName()
{
    static QString name;
    return name;
}

} // namespace

// A statement ends only at a line whose last character, spaces aside, is a semicolon. "CREATE
// TABLE x (" and "id INT);" on two lines become one entry, while "a; b;" on one line stays a
// single entry. Text after the last such line is dropped, and a file that cannot be opened gives
// an empty list, which Prepare treats as a failure.
QStringList TestDatabase::StatementsOfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList statements;
    QString current;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // Only whole comment lines are skipped; a comment behind a semicolon would keep the
        // statement open.
        if (line.trimmed().startsWith(QStringLiteral("--")))
            continue;
        current += line + u'\n';
        if (line.trimmed().endsWith(u';')) {
            statements.append(current.trimmed());
            current.clear();
        }
    }
    return statements;
}

// Null until UsePrivateSettings fills it, so the folder getters may be called only after that. The
// folder is deleted when it is replaced or when the process ends.
std::unique_ptr<QTemporaryDir>& TestDatabase::SettingsFolder()
{
    static std::unique_ptr<QTemporaryDir> folder;
    return folder;
}

QString TestDatabase::Port()
{
    return qEnvironmentVariable("QUILLET_TEST_DB_PORT");
}

QString TestDatabase::Password()
{
    return qEnvironmentVariable("QUILLET_TEST_DB_PASSWORD");
}

QString TestDatabase::Name()
{
    return CurrentName();
}

QString TestDatabase::SchemaStatementsFile()
{
    return QStringLiteral(QUILLET_SCHEMA_FILE);
}

QString TestDatabase::GrantsFile()
{
    return QStringLiteral(QUILLET_GRANTS_FILE);
}

void TestDatabase::WriteConnectionSettings(const QString& database)
{
    CDatabaseConnector::WriteSettings(
        {QStringLiteral("127.0.0.1"), Port(), database, QString(), QStringLiteral("root"), Password()});
}

void TestDatabase::UsePrivateSettings()
{
    SettingsFolder() = std::make_unique<QTemporaryDir>();
    // QSettings objects that exist already keep their old path, so this has to run before any
    // settings are opened.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, UserSettingsFolder());
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, SystemSettingsFolder());
    // What the client keeps beside its settings (a draft of a typed note) stays in the run's folder too.
    qputenv("XDG_DATA_HOME", SettingsFolder()->filePath(QStringLiteral("data")).toLocal8Bit());
    SetRegistryKey(QString::fromUtf16(Product::Company));
}

QString TestDatabase::UserSettingsFolder()
{
    return SettingsFolder()->path();
}

QString TestDatabase::SystemSettingsFolder()
{
    return SettingsFolder()->filePath(QStringLiteral("system"));
}

QString TestDatabase::ServerProblem()
{
    if (Port().isEmpty())
        return QStringLiteral("QUILLET_TEST_DB_PORT is not set") + HowToRun;
    return QString();
}

QString TestDatabase::Prepare(const QString& databaseName)
{
    if (const QString problem = ServerProblem(); !problem.isEmpty())
        return problem;
    UsePrivateSettings();
    CurrentName() = databaseName;

    // No database is named yet: the one to be created may not exist, and connecting to it would
    // fail.
    WriteConnectionSettings(QString());
    // The server may fail to remove a database's folder now and then (a backup of a trigger
    // file it left there): the database is then emptied table by table instead.
    const auto dropTable = [&](SqlIdentifier table) {
        // Qualified with the database name because this connection has no default database.
        return QStringLiteral("DROP TABLE IF EXISTS `%1`.`%2`;").arg(databaseName, table.Name());
    };
    // Execute stops at the first failure, so the second list runs only if the drop or the create
    // failed. Prepare gives up only when both lists fail.
    if (!Execute({QStringLiteral("DROP DATABASE IF EXISTS `%1`;").arg(databaseName),
                  QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4;").arg(databaseName)}) &&
        !Execute({QStringLiteral("CREATE DATABASE IF NOT EXISTS `%1` CHARACTER SET utf8mb4;").arg(databaseName),
                  dropTable(TableName::User), dropTable(TableName::Data), dropTable(TableName::Note),
                  dropTable(TableName::File), dropTable(TableName::History)}))
        return QStringLiteral("cannot create the test database on port ") + Port() + HowToRun;
    WriteConnectionSettings(databaseName);
    const QStringList schema = StatementsOfFile(SchemaStatementsFile());
    if (schema.isEmpty() || !Execute(schema))
        return QStringLiteral("cannot load the schema from ") + SchemaStatementsFile() + HowToRun;
    return QString();
}

bool TestDatabase::Reset()
{
    // TRUNCATE fires no DELETE triggers, so a trigger of RejectedStatements for DELETE does not
    // stop it. The table names are unqualified and need the database that Prepare left in the
    // settings.
    return Execute({QStringLiteral("TRUNCATE TABLE `IssueUser`;"), QStringLiteral("TRUNCATE TABLE `IssueData`;"),
                    QStringLiteral("TRUNCATE TABLE `IssueNote`;"), QStringLiteral("TRUNCATE TABLE `IssueFile`;"),
                    QStringLiteral("TRUNCATE TABLE `IssueSearchGram`;"),
                    QStringLiteral("TRUNCATE TABLE `IssueHistory`;")});
}

bool TestDatabase::Execute(const QStringList& statements)
{
    CDatabaseConnector connector;
    // Cleared before Connect, so that a failed connection shows only in the return value.
    connector.m_pfnConnectionFailed = nullptr;
    if (!connector.Connect())
        return false;
    // The statements may change the session (its sql_mode, say): no later operation gets it.
    connector.DiscardWhenClosed();
    for (const QString& statement : statements) {
        // Statements that ran before the failing one are not undone here.
        if (!connector.ExecuteSQL(statement))
            return false;
    }
    return true;
}

// A failed connection, a failed query and a result without rows all give the same empty text, so a
// caller cannot tell them apart.
QString TestDatabase::QueryValue(const QString& query)
{
    CDatabaseConnector connector;
    connector.m_pfnConnectionFailed = nullptr;
    if (!connector.Connect())
        return QString();
    CDatabaseRecordset reader(connector.GetConnectionHandle());
    QString value;
    // Columns count from 1.
    if (reader.Open(query) && !reader.IsEOF())
        reader.GetFieldValue(1, value);
    return value;
}
