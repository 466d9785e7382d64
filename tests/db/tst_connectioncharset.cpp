/*
 * Checks that text reaches the database unchanged over a connection whose session the server has
 * tried to switch to gbk. The set-up works as root first: it creates the database, loads the
 * schema, and creates a member account with the grants of the application. It then stores that
 * member's settings, and the tests connect with them. One test reads the character set variables
 * of the session, the other writes issue titles through CIssueDataList and reads them back with a
 * plain query.
 */
#include "support/TestDatabase.h"

#include "db/DatabaseConnector.h"
#include "model/IssueDataList.h"

#include <QTest>
#include <QUuid>

// Every connection speaks utf8mb4, whatever the server sets for a session: against the private
// server that scripts/test starts with init_connect='SET NAMES gbk', which the server runs for
// every account without administrative rights, such as a member's.

namespace {

const QString DatabaseName = QStringLiteral("QuilletTestCharset");
const QString Account = QStringLiteral("quillet_gbk_member");

// The port comes from the environment, since the gbk server is a separate one. An empty database
// name means that none is chosen at login.
ConnectionSettings SettingsFor(const QString& user, const QString& password, const QString& database)
{
    ConnectionSettings settings;
    settings.hostName = QStringLiteral("127.0.0.1");
    settings.hostPort = qEnvironmentVariable("QUILLET_TEST_GBK_DB_PORT");
    settings.database = database;
    settings.userName = user;
    settings.password = password;
    return settings;
}

} // namespace

class TestConnectionCharset : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QFAIL leaves initTestCase at once, and Qt Test then runs none of the test functions.
        if (qEnvironmentVariableIsEmpty("QUILLET_TEST_GBK_DB_PORT"))
            QFAIL("QUILLET_TEST_GBK_DB_PORT is not set: run the tests through scripts/test");
        TestDatabase::UsePrivateSettings();
        const QString rootPassword = qEnvironmentVariable("QUILLET_TEST_GBK_DB_PASSWORD");
        // No database is named yet, because the statements that follow drop and create it.
        QVERIFY(CDatabaseConnector::WriteSettings(SettingsFor(QStringLiteral("root"), rootPassword, QString())));
        QVERIFY(
            TestDatabase::Execute({QStringLiteral("DROP DATABASE IF EXISTS `%1`;").arg(DatabaseName),
                                   QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4;").arg(DatabaseName)}));
        // The schema statements need a current database, so the settings are written again with
        // its name before they run.
        QVERIFY(CDatabaseConnector::WriteSettings(SettingsFor(QStringLiteral("root"), rootPassword, DatabaseName)));
        QVERIFY(TestDatabase::Execute(TestDatabase::StatementsOfFile(TestDatabase::SchemaStatementsFile())));
        QStringList grants = TestDatabase::StatementsOfFile(TestDatabase::GrantsFile());
        // The grants file holds placeholders. Both have to be filled in before the statements are
        // run below.
        grants.replaceInStrings(QStringLiteral("__DATABASE__"), DatabaseName);
        grants.replaceInStrings(QStringLiteral("__ACCOUNT__"), QStringLiteral("'%1'@'127.0.0.1'").arg(Account));
        // A UUID without braces consists of hex digits and dashes, so it can stand in the SQL
        // literal below without escaping.
        const QString password = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // The order matters: an account left by an earlier run goes first, then the new one is
        // created, and the grants can name it only after that.
        QVERIFY(TestDatabase::Execute(
            QStringList{QStringLiteral("DROP USER IF EXISTS '%1'@'127.0.0.1';").arg(Account),
                        QStringLiteral("CREATE USER '%1'@'127.0.0.1' IDENTIFIED BY '%2';").arg(Account, password)} +
            grants));
        // From here on the tests connect as the member. As root they would pass without
        // init_connect ever having run.
        QVERIFY(CDatabaseConnector::WriteSettings(SettingsFor(Account, password, DatabaseName)));
    }

    void sessionSpeaksUtf8mb4()
    {
        // The three variables cover how the server reads a statement, what it converts literals
        // to, and how it sends results. SET NAMES changes them together, so one left at gbk shows
        // here.
        for (const char* variable : {"character_set_client", "character_set_connection", "character_set_results"})
            QCOMPARE(TestDatabase::QueryValue(QStringLiteral("SELECT @@SESSION.%1;").arg(QLatin1String(variable))),
                     QStringLiteral("utf8mb4"));
    }

    // A multi-byte character of gbk can end in a backslash: in gbk the escape of the quote
    // behind 中 would become part of a character, and the rest of the title SQL.
    void escapedTextStaysText_data()
    {
        QTest::addColumn<QString>("title");
        // In UTF-8 中 is E4 B8 AD, and the escaped quote adds 5C 27. Read as gbk, these bytes pair
        // up as E4B8 and AD5C, and the 27 is left as a bare quote that ends the literal.
        QTest::newRow("quote behind a character that gbk ends with a backslash")
            << QStringLiteral(u"中', VERSION(), '");
        QTest::newRow("backslash behind it") << QStringLiteral(u"中\\', 1) -- ");
        // The first three characters end in the byte 5C in Big5, the next two in Shift JIS, so the
        // title covers those encodings too.
        QTest::newRow("big5 and sjis as well") << QStringLiteral(u"許功蓋ソ表'");
    }

    void escapedTextStaysText()
    {
        QFETCH(QString, title);
        CIssueDataList issues;
        CIssueUserItem author;
        author.SetFullName(QStringLiteral("Author"));
        // The author is inserted before the issue, which refers to this user in all three roles.
        QVERIFY(issues.GetUserList().InsertUser(author));
        CIssueDataItem issue;
        issue.SetTitle(title);
        issue.SetReporter(&author);
        issue.SetResolver(&author);
        issue.SetConfirmer(&author);
        QVERIFY(issues.InsertItem(issue));
        // The row is found by the id that the item holds after InsertItem. Comparing the whole
        // title also catches text that was cut off at the quote.
        QCOMPARE(TestDatabase::QueryValue(
                     QStringLiteral("SELECT `title` FROM `IssueData` WHERE `id` = %1;").arg(issue.m_nID)),
                 title);
    }
};

QTEST_GUILESS_MAIN(TestConnectionCharset)
#include "tst_connectioncharset.moc"
