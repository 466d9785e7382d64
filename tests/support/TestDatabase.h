#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The one way a test asks for its database: evaluates `prepare` (a problem text,
// empty on success, such as TestDatabase::Prepare returns) and fails the calling
// test function with that text. A test never passes without its database.
#define REQUIRE_TEST_DATABASE(prepare)                                                                                 \
    do {                                                                                                               \
        const QString testDatabaseProblem = (prepare);                                                                 \
        QVERIFY2(testDatabaseProblem.isEmpty(), qPrintable(testDatabaseProblem));                                      \
    } while (false)

// Points a test at the private MariaDB server that scripts/test starts: a private
// settings folder for this process, the connection settings of that server, and
// a database of its own (created afresh from sql/schema.sql), so test programs
// can run in parallel.
class TestDatabase {
public:
    // Call from initTestCase through REQUIRE_TEST_DATABASE; returns what went wrong,
    // and how to run the tests, when the database cannot be prepared.
    static QString Prepare(const QString& databaseName);
    // Empty when scripts/test has announced its server; otherwise what is missing
    // and how to run the tests.
    static QString ServerProblem();
    // A new, empty settings folder for this process (user and system-wide scope),
    // the client's company key, no connection failure function.
    static void UsePrivateSettings();
    static QString UserSettingsFolder();
    static QString SystemSettingsFolder();
    static QString Name();
    static QString Port();
    static QString Password();

    // Empties the four tables, the search index and the history and restarts their ids at 1.
    static bool Reset();
    // Runs statements that return no rows on a fresh connection; false at the first failure.
    static bool Execute(const QStringList& statements);
    static bool Execute(const QString& statement) { return Execute(QStringList{statement}); }
    // The first column of the first row of a query, as text (empty when there is none).
    static QString QueryValue(const QString& query);

    // Writes the connection settings of the test server into the settings store.
    static void WriteConnectionSettings(const QString& database);

    static QString SchemaStatementsFile();
    // sql/grants.sql: the rights of a member's account.
    static QString GrantsFile();
    // The statements of an SQL file, one per entry, comment lines left out.
    static QStringList StatementsOfFile(const QString& path);

private:
    static std::unique_ptr<QTemporaryDir>& SettingsFolder();
};
