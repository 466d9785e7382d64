/*
 * Checks the exact text of the SQL statements and ODBC connection strings the client builds,
 * without connecting to a database. One table pairs each formatted text with the text written out
 * by hand; a data-driven test compares the pairs. The same table also names the statements it
 * shows, and another test looks up there each statement name found in two headers of the source
 * tree. Which argument types a statement accepts or refuses is settled by static assertions while
 * compiling, so a mistake there stops the build before any test runs.
 */
#include "db/ConnectionStatements.h"
#include "db/DatabaseConnector.h"
#include "db/LoginMethods.h"
#include "db/SqlFormat.h"
#include "model/IssueDataList.h"
#include "model/Statements.h"
#include "model/TableNames.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <string_view>

using namespace std::literals;

namespace {

// Every character that means something to SQL, to LIKE or to a connection string,
// a zero, a backtick, a letter outside ASCII and one outside the BMP; n tells the
// values of one statement apart.
QString Hostile(int n)
{
    // In an ordinary SQL literal the quotes, the backslash and the zero are escaped, while % and _
    // stay as they are. In a LIKE pattern % and _ also get a backslash, and the one backslash
    // becomes four: doubled for LIKE, then doubled again for the literal. The zero does not end
    // the text, since a QString carries its length.
    return QStringLiteral(u"a'b\"c\\d%e_f") + QChar(0) + QStringLiteral(u"g;{h}}`i@\u00E9\U0001F600 ") +
           QString::number(n);
}

// Expected as the digits 007FFF10: two capital digits for each byte, with leading zeros kept. The
// length is given because the first byte is zero.
const QByteArray Bytes("\x00\x7F\xFF\x10", 4);
// Serves as the end of a range of grams that starts at Bytes; 01FE sorts after 007FFF10.
const QByteArray OtherBytes("\x01\xFE", 2);
// A list argument, written with commas between its numbers: 1, 5, 4294967295.
const quint32 Positions[] = {1, 5, 4294967295u};
// Both ends of the 32-bit range, so that a lost zero or a signed conversion would show in the
// list.
const quint32 ExistingIds[] = {0, 12, 4294967295u};

// One row of the table: what was formatted beside what it must be.
struct StatementText {
    // The names of the statements the row shows, as they are declared.
    QString statements;
    // The text FormatSQL or the builder of connection strings returned when the row was made.
    QString formatted;
    // A view of a string literal, which lives as long as the program. The sv suffix takes the
    // length from the literal, so a zero inside it, as in the expected passwords, does not cut the
    // text short.
    std::u16string_view expected;
};

// A user with nothing but an id, which is what the conditions on reporter, resolver and confirmer
// compare.
CIssueUserItem User(quint32 id)
{
    CIssueUserItem user;
    user.SetID(id);
    return user;
}

// A clause with all 13 search conditions. The text values are numbered by their place among the
// criteria, so a value that landed in the wrong column would be visible in the expected text.
SqlClause SearchClause()
{
    CIssueDataItem criteria;
    criteria.SetTitle(Hostile(1));
    criteria.SetProduct(Hostile(2));
    criteria.SetComponent(Hostile(3));
    criteria.SetVersion(Hostile(4));
    criteria.SetPlatform(Hostile(5));
    // Numbers are compared with =, unlike the texts, which become LIKE patterns.
    criteria.m_nStatus = 6;
    // The largest 32-bit value must appear in full and not as -1.
    criteria.m_nImportance = 4294967295u;
    criteria.SetMilestone(Hostile(8));
    // A reporter with id 0 still counts as given: the expected text holds `reporter_id` = 0.
    // Leaving the reporter unset is therefore a different thing from setting id 0.
    const CIssueUserItem reporter = User(0);
    const CIssueUserItem resolver = User(10);
    const CIssueUserItem confirmer = User(11);
    // The setters take pointers to local users, which stay alive until the function returns and so
    // outlast the building of the clause below.
    criteria.SetReporter(&reporter);
    criteria.SetResolver(&resolver);
    criteria.SetConfirmer(&confirmer);
    // Dependencies are searched as text here, with LIKE, and not as whole ids the way SelectBlocks
    // does it.
    criteria.SetDependencies(Hostile(12));
    criteria.SetDistribution(Hostile(13));
    // The conditions come out in the order of the table's columns, whatever the order of the calls
    // above. The first starts with WHERE, the others with AND, and single spaces stand between
    // them.
    return CIssueDataList::BuildSearchClause(criteria);
}

// A search clause of one condition.
SqlClause TitleClause()
{
    // The first form already contains WHERE, so the clause can follow a table or a join directly
    // in the rows for sources.
    return SqlClause::Of(Sql::SearchTitle.first, Hostile(1));
}

// Settings hold no syntax of the connection string (the connector refuses those);
// the password may hold any character.
ConnectionSettings Settings()
{
    // The text of Hostile without the zero, the semicolon and the braces. Quotes, backslash,
    // percent sign and backtick remain, and the expected connection strings show them unchanged,
    // since SQL escaping does not apply there.
    const QString plain = QStringLiteral(u"a'b\"c\\d%e_f`i@\u00E9\U0001F600 ");
    ConnectionSettings settings;
    // Each setting ends in its own digit, which shows where it went: the dBASE string has the text
    // ending in 2, the database, as its Dbq, while the Excel string has the one ending in 3, the
    // file name.
    settings.hostName = plain + u'1';
    // The port carries no digit of its own; it is expected only in the MySQL strings.
    settings.hostPort = QStringLiteral("3306");
    settings.database = plain + u'2';
    settings.fileName = plain + u'3';
    settings.userName = plain + u'4';
    // The password is written between braces, and each closing brace inside it is doubled: {h}}
    // becomes {h}}}}. That way the semicolon and the braces in it do not end the value.
    settings.password = Hostile(5);
    // The TLS files are filled in for all modes, so a row can also show that a mode leaves them
    // out: without TLS none of the three appears.
    settings.tls.caFile = plain + u'6';
    settings.tls.certFile = plain + u'7';
    settings.tls.keyFile = plain + u'8';
    return settings;
}

// The ways to secure the connection that the rows try out: no TLS, TLS without a check of the
// server, a check without an authority file, a check against the given authority file, and a check
// against a fingerprint.
enum class Tls { None, Unverified, BySystem, Authority, Pinned };

// Builds the connection string for one kind of database, with the settings adjusted to the TLS
// mode. The types 0 to 7 follow the order of the rows from DBase to MySql; the mode is varied for
// type 7 only, and the other rows use the default.
QString ConnectionString(quint32 type, Tls tls = Tls::None)
{
    ConnectionSettings settings = Settings();
    // This alone separates None from the rest. For None the verify flag below still becomes true,
    // yet the expected string has no TLS part.
    settings.tls.use = tls != Tls::None;
    // With Unverified the authority file stays set, but the expected string has neither SSLCA nor
    // SSLVERIFY, only FORCETLS=1 and the client's certificate and key.
    settings.tls.verify = tls != Tls::Unverified;
    // Without an authority file the check falls to the system or to the fingerprint, so SSLCA must
    // be missing from both strings. Authority keeps the file and is the one mode that shows SSLCA.
    if (tls == Tls::BySystem || tls == Tls::Pinned)
        settings.tls.caFile.clear();
    // Verification stays switched on here, but the fingerprint takes its place: the expected
    // string has TLSPEERFP and no SSLVERIFY.
    if (tls == Tls::Pinned)
        settings.tls.pinnedFingerprint = QStringLiteral("00:11:22:33:44:55:66:77:88:99:AA:BB:CC:DD:EE:FF:01:23:45:67");
    // The driver's name and the folder of login methods are the installed ones; the texts
    // below name them @driver@ and @methods@.
    return CDatabaseConnector::BuildConnectionString(type, settings, 4294967295u)
        .replace(CDatabaseConnector::MySqlDriverName(), QStringLiteral("@driver@"))
        .replace(BuiltInLoginMethodsFolder(), QStringLiteral("@methods@"));
}

// The table behind both texts() and everyStatementHasItsText(); it is built anew on each call. The
// first entry of a row lists the declared names the row covers, separated by single spaces, since
// the second test splits it there. A row that nests statements names all of them, as in
// "SelectIssuesFrom SearchSource OrderByTitle Ascending". A new statement needs a row here, or its
// name added to a row that uses it.
QList<StatementText> StatementTexts()
{
    // The digit after each hostile text and the differing numbers show which argument went where,
    // so two swapped columns would fail. The expected texts are C++ literals: four backslashes in
    // the source are two in the SQL, and eight are four. The rows for search conditions join the
    // first and the further form directly, which is why AND follows the value without a space; a
    // SqlClause puts the space in. The expected texts must be written by hand, not taken from
    // FormatSQL, or the comparison would prove nothing.
    return {
        {"SelectMaxAllowedPacket", FormatSQL(Sql::SelectMaxAllowedPacket), u"SELECT @@max_allowed_packet;"sv},
        {"WaitForCommittedWrites", FormatSQL(Sql::WaitForCommittedWrites), u"SET SESSION wsrep_sync_wait = 1;"sv},
        {"SelectLastInsertIdAndModified", FormatSQL(Sql::SelectLastInsertIdAndModified, TableName::Note, TableName::Note),
         u"SELECT @IssueNoteID := LAST_INSERT_ID(), (SELECT `modified` FROM `IssueNote` WHERE `id` = LAST_INSERT_ID());"sv},
        {"SelectLastInsertId", FormatSQL(Sql::SelectLastInsertId, TableName::Note),
         u"SELECT @IssueNoteID := LAST_INSERT_ID();"sv},
        {"SelectModified", FormatSQL(Sql::SelectModified, TableName::Data, 4294967295u),
         u"SELECT `modified` FROM `IssueData` WHERE `id` = 4294967295;"sv},
        {"SelectUsers", FormatSQL(Sql::SelectUsers, TableName::User),
         u"SELECT `id`, `fullname`, `emailaddr`, `notification` FROM `IssueUser` ORDER BY `fullname`;"sv},
        {"InsertUser", FormatSQL(Sql::InsertUser, TableName::User, Hostile(1), Hostile(2), 1u),
         u"INSERT INTO `IssueUser` VALUES (DEFAULT, 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 1', 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 2', 1);"sv},
        {"UpdateUser", FormatSQL(Sql::UpdateUser, TableName::User, Hostile(1), Hostile(2), 0u, 4294967295u),
         u"UPDATE `IssueUser` SET `fullname` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 1', `emailaddr` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 2', `notification` = 0 WHERE `id` = 4294967295;"sv},
        {"SelectUserByName", FormatSQL(Sql::SelectUserByName, TableName::User, Hostile(1)),
         u"SELECT `id`, `emailaddr`, `notification` FROM `IssueUser` WHERE `fullname` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 1';"sv},
        {"SelectIssues", FormatSQL(Sql::SelectIssues, TableName::Data, 100u),
         u"SELECT `id`, `title`, `product`, `component`, `version`, `platform`, `status`, `importance`, `milestone`, `reporter_id`, `resolver_id`, `confirmer_id`, `dependencies`, `distribution`, `modified` FROM `IssueData` ORDER BY `id` DESC LIMIT 100;"sv},
        {"InsertIssue",
         FormatSQL(Sql::InsertIssue, TableName::Data, Hostile(1), Hostile(2), Hostile(3), Hostile(4), Hostile(5), 6u,
                   7u, Hostile(8), 9u, 0u, 4294967295u, Hostile(12), Hostile(13)),
         u"INSERT INTO `IssueData` VALUES (DEFAULT, 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 1', 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 2', 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 3', 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 4', 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 5', 6, 7, 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 8', 9, 0, 4294967295, 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 12', 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 13', NOW());"sv},
        {"FindIssue",
         FormatSQL(Sql::FindIssue, TableName::Data, Hostile(1), Hostile(2), Hostile(3), Hostile(4), Hostile(5), 6u, 7u, Hostile(8), 9u, 0u, 4294967295u, Hostile(12), Hostile(13)), u"SELECT `id` FROM `IssueData` WHERE `title` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 1' AND `product` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 2' AND `component` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 3' AND `version` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 4' AND `platform` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 5' AND `status` = 6 AND `importance` = 7 AND `milestone` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 8' AND `reporter_id` = 9 AND `resolver_id` = 0 AND `confirmer_id` = 4294967295 AND `dependencies` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 12' AND `distribution` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 13' AND `modified` >= NOW() - INTERVAL 10 MINUTE ORDER BY `id` DESC LIMIT 1;"sv},
        {"UpdateIssue",
         FormatSQL(Sql::UpdateIssue, TableName::Data, Hostile(1), Hostile(2), Hostile(3), Hostile(4), Hostile(5), 6u,
                   7u, Hostile(8), 9u, 0u, 4294967295u, Hostile(12), Hostile(13), 14u),
         u"UPDATE `IssueData` SET `title` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 1', `product` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 2', `component` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 3', `version` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 4', `platform` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 5', `status` = 6, `importance` = 7, `milestone` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 8', `reporter_id` = 9, `resolver_id` = 0, `confirmer_id` = 4294967295, `dependencies` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 12', `distribution` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 13', `modified` = NOW() WHERE `id` = 14;"sv},
        {"UpdateIssueUnchanged",
         FormatSQL(
             Sql::UpdateIssueUnchanged, TableName::Data, Hostile(1), Hostile(2), Hostile(3), Hostile(4), Hostile(5), 6u,
             7u, Hostile(8), 9u, 0u, 4294967295u, Hostile(12), Hostile(13),
             14u, Hostile(15), Hostile(16), Hostile(17), Hostile(18), Hostile(19), 20u, 21u, Hostile(22), 23u, 24u, 25u, Hostile(26), Hostile(27)),
         u"UPDATE `IssueData` SET `title` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 1', `product` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 2', `component` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 3', `version` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 4', `platform` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 5', `status` = 6, `importance` = 7, `milestone` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 8', `reporter_id` = 9, `resolver_id` = 0, `confirmer_id` = 4294967295, `dependencies` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 12', `distribution` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 13', `modified` = NOW() WHERE `id` = 14 AND BINARY `title` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 15' AND BINARY `product` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 16' AND BINARY `component` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 17' AND BINARY `version` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 18' AND BINARY `platform` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 19' AND `status` = 20 AND `importance` = 21 AND BINARY `milestone` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 22' AND `reporter_id` = 23 AND `resolver_id` = 24 AND `confirmer_id` = 25 AND BINARY `dependencies` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 26' AND BINARY `distribution` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 27';"sv},
        {"SelectIssue", FormatSQL(Sql::SelectIssue, TableName::Data, 7u),
         u"SELECT `id`, `title`, `product`, `component`, `version`, `platform`, `status`, `importance`, `milestone`, `reporter_id`, `resolver_id`, `confirmer_id`, `dependencies`, `distribution`, `modified` FROM `IssueData` WHERE `id` = 7;"sv},
        {"SearchIssues", FormatSQL(Sql::SearchIssues, TableName::Data, SearchClause(), 100u),
         u"SELECT `id`, `title`, `product`, `component`, `version`, `platform`, `status`, `importance`, `milestone`, `reporter_id`, `resolver_id`, `confirmer_id`, `dependencies`, `distribution`, `modified` FROM `IssueData` WHERE `title` LIKE '%a\\'b\\\"c\\\\\\\\d\\%e\\_f\\0g;{h}}`i@\u00E9\U0001F600 1%' AND `product` LIKE '%a\\'b\\\"c\\\\\\\\d\\%e\\_f\\0g;{h}}`i@\u00E9\U0001F600 2%' AND `component` LIKE '%a\\'b\\\"c\\\\\\\\d\\%e\\_f\\0g;{h}}`i@\u00E9\U0001F600 3%' AND `version` LIKE '%a\\'b\\\"c\\\\\\\\d\\%e\\_f\\0g;{h}}`i@\u00E9\U0001F600 4%' AND `platform` LIKE '%a\\'b\\\"c\\\\\\\\d\\%e\\_f\\0g;{h}}`i@\u00E9\U0001F600 5%' AND `status` = 6 AND `importance` = 4294967295 AND `milestone` LIKE '%a\\'b\\\"c\\\\\\\\d\\%e\\_f\\0g;{h}}`i@\u00E9\U0001F600 8%' AND `reporter_id` = 0 AND `resolver_id` = 10 AND `confirmer_id` = 11 AND `dependencies` LIKE '%a\\'b\\\"c\\\\\\\\d\\%e\\_f\\0g;{h}}`i@\u00E9\U0001F600 12%' AND `distribution` LIKE '%a\\'b\\\"c\\\\\\\\d\\%e\\_f\\0g;{h}}`i@\u00E9\U0001F600 13%' ORDER BY `id` DESC LIMIT 100;"sv},
        {"SelectExistingIssues", FormatSQL(Sql::SelectExistingIssues, TableName::Data, ExistingIds),
         u"SELECT `id` FROM `IssueData` WHERE `id` IN (0, 12, 4294967295);"sv},
        {"SelectBlocks", FormatSQL(Sql::SelectBlocks, TableName::Data, 4294967295u),
         u"SELECT `id` FROM `IssueData` WHERE CONCAT(' ', `dependencies`, ' ') LIKE '% 4294967295 %' ORDER BY `id`;"sv},
        {"SelectIssuesFrom SearchSource OrderByTitle Ascending",
         FormatSQL(Sql::SelectIssuesFrom, SqlClause::Of(Sql::SearchSource, TableName::Data, TitleClause()),
                   SqlClause::Of(Sql::OrderByTitle, Sql::Ascending), 100u),
         u"SELECT `id`, `title`, `product`, `component`, `version`, `platform`, `status`, `importance`, `milestone`, `reporter_id`, `resolver_id`, `confirmer_id`, `dependencies`, `distribution`, `modified` FROM `IssueData` WHERE `title` LIKE '%a\\'b\\\"c\\\\\\\\d\\%e\\_f\\0g;{h}}`i@\u00E9\U0001F600 1%' ORDER BY `title` ASC, `id` DESC LIMIT 100;"sv},
        {"SelectIssuesFromAfter SearchIndexedSource OrderByStatus Descending",
         FormatSQL(Sql::SelectIssuesFromAfter,
                   SqlClause::Of(Sql::SearchIndexedSource, TableName::SearchGram, TableName::Data, 3u, HexDigits{Bytes},
                                 TitleClause()),
                   SqlClause::Of(Sql::OrderByStatus, Sql::Descending), 100u, 4294967295u),
         u"SELECT `id`, `title`, `product`, `component`, `version`, `platform`, `status`, `importance`, `milestone`, `reporter_id`, `resolver_id`, `confirmer_id`, `dependencies`, `distribution`, `modified` FROM `IssueSearchGram` STRAIGHT_JOIN `IssueData` ON `id` = `issue_id` AND `field` = 3 AND `gram` = X'007FFF10' WHERE `title` LIKE '%a\\'b\\\"c\\\\\\\\d\\%e\\_f\\0g;{h}}`i@\u00E9\U0001F600 1%' ORDER BY `status` DESC, `id` DESC LIMIT 100 OFFSET 4294967295;"sv},
        {"CountIssuesFrom SearchPrefixedSource",
         FormatSQL(Sql::CountIssuesFrom,
                   SqlClause::Of(Sql::SearchPrefixedSource, TableName::SearchGram, 8u, HexDigits{Bytes},
                                 HexDigits{OtherBytes}, TableName::Data, TitleClause())),
         u"SELECT COUNT(*) FROM (SELECT DISTINCT `issue_id` FROM `IssueSearchGram` WHERE `field` = 8 AND `gram` >= X'007FFF10' AND `gram` < X'01FE') AS `candidates` STRAIGHT_JOIN `IssueData` ON `id` = `issue_id` WHERE `title` LIKE '%a\\'b\\\"c\\\\\\\\d\\%e\\_f\\0g;{h}}`i@\u00E9\U0001F600 1%';"sv},
        {"CountIssuesFrom SearchSource",
         FormatSQL(Sql::CountIssuesFrom, SqlClause::Of(Sql::SearchSource, TableName::Data, SqlClause())),
         u"SELECT COUNT(*) FROM `IssueData` ;"sv},
        {"OrderById", FormatSQL(Sql::OrderById, SqlIdentifier(u"issue_id"), Sql::Descending), u"`issue_id` DESC"sv},
        {"OrderByImportance", FormatSQL(Sql::OrderByImportance, Sql::Ascending), u"`importance` ASC, `id` DESC"sv},
        {"OrderByAssignee", FormatSQL(Sql::OrderByAssignee, TableName::User, TableName::User, Sql::Ascending),
         u"(SELECT `fullname` FROM `IssueUser` WHERE `IssueUser`.`id` = `resolver_id` LIMIT 1) ASC, `id` DESC"sv},
        {"OrderByModified", FormatSQL(Sql::OrderByModified, Sql::Descending), u"`modified` DESC, `id` DESC"sv},
        {"SearchTitle", FormatSQL(Sql::SearchTitle.first, Hostile(1)) + FormatSQL(Sql::SearchTitle.further, Hostile(2)),
         u"WHERE `title` LIKE '%a\\'b\\\"c\\\\\\\\d\\%e\\_f\\0g;{h}}`i@\u00E9\U0001F600 1%'AND `title` LIKE '%a\\'b\\\"c\\\\\\\\d\\%e\\_f\\0g;{h}}`i@\u00E9\U0001F600 2%'"sv},
        {"SearchProduct",
         FormatSQL(Sql::SearchProduct.first, Hostile(1)) + FormatSQL(Sql::SearchProduct.further, Hostile(2)),
         u"WHERE `product` LIKE '%a\\'b\\\"c\\\\\\\\d\\%e\\_f\\0g;{h}}`i@\u00E9\U0001F600 1%'AND `product` LIKE '%a\\'b\\\"c\\\\\\\\d\\%e\\_f\\0g;{h}}`i@\u00E9\U0001F600 2%'"sv},
        {"SearchComponent", FormatSQL(Sql::SearchComponent.first, Hostile(1)) + FormatSQL(Sql::SearchComponent.further, Hostile(2)), u"WHERE `component` LIKE '%a\\'b\\\"c\\\\\\\\d\\%e\\_f\\0g;{h}}`i@\u00E9\U0001F600 1%'AND `component` LIKE '%a\\'b\\\"c\\\\\\\\d\\%e\\_f\\0g;{h}}`i@\u00E9\U0001F600 2%'"sv},
        {"SearchVersion",
         FormatSQL(Sql::SearchVersion.first, Hostile(1)) + FormatSQL(Sql::SearchVersion.further, Hostile(2)),
         u"WHERE `version` LIKE '%a\\'b\\\"c\\\\\\\\d\\%e\\_f\\0g;{h}}`i@\u00E9\U0001F600 1%'AND `version` LIKE '%a\\'b\\\"c\\\\\\\\d\\%e\\_f\\0g;{h}}`i@\u00E9\U0001F600 2%'"sv},
        {"SearchPlatform",
         FormatSQL(Sql::SearchPlatform.first, Hostile(1)) + FormatSQL(Sql::SearchPlatform.further, Hostile(2)),
         u"WHERE `platform` LIKE '%a\\'b\\\"c\\\\\\\\d\\%e\\_f\\0g;{h}}`i@\u00E9\U0001F600 1%'AND `platform` LIKE '%a\\'b\\\"c\\\\\\\\d\\%e\\_f\\0g;{h}}`i@\u00E9\U0001F600 2%'"sv},
        {"SearchStatus", FormatSQL(Sql::SearchStatus.first, 0u) + FormatSQL(Sql::SearchStatus.further, 6u),
         u"WHERE `status` = 0AND `status` = 6"sv},
        {"SearchImportance",
         FormatSQL(Sql::SearchImportance.first, 1u) + FormatSQL(Sql::SearchImportance.further, 4294967295u),
         u"WHERE `importance` = 1AND `importance` = 4294967295"sv},
        {"SearchMilestone",
         FormatSQL(Sql::SearchMilestone.first, Hostile(1)) + FormatSQL(Sql::SearchMilestone.further, Hostile(2)),
         u"WHERE `milestone` LIKE '%a\\'b\\\"c\\\\\\\\d\\%e\\_f\\0g;{h}}`i@\u00E9\U0001F600 1%'AND `milestone` LIKE '%a\\'b\\\"c\\\\\\\\d\\%e\\_f\\0g;{h}}`i@\u00E9\U0001F600 2%'"sv},
        {"SearchReporter", FormatSQL(Sql::SearchReporter.first, 3u) + FormatSQL(Sql::SearchReporter.further, 4u),
         u"WHERE `reporter_id` = 3AND `reporter_id` = 4"sv},
        {"SearchResolver", FormatSQL(Sql::SearchResolver.first, 5u) + FormatSQL(Sql::SearchResolver.further, 6u),
         u"WHERE `resolver_id` = 5AND `resolver_id` = 6"sv},
        {"SearchConfirmer", FormatSQL(Sql::SearchConfirmer.first, 7u) + FormatSQL(Sql::SearchConfirmer.further, 8u),
         u"WHERE `confirmer_id` = 7AND `confirmer_id` = 8"sv},
        {"SearchDependencies",
         FormatSQL(Sql::SearchDependencies.first, Hostile(1)) + FormatSQL(Sql::SearchDependencies.further, Hostile(2)),
         u"WHERE `dependencies` LIKE '%a\\'b\\\"c\\\\\\\\d\\%e\\_f\\0g;{h}}`i@\u00E9\U0001F600 1%'AND `dependencies` LIKE '%a\\'b\\\"c\\\\\\\\d\\%e\\_f\\0g;{h}}`i@\u00E9\U0001F600 2%'"sv},
        {"SearchDistribution",
         FormatSQL(Sql::SearchDistribution.first, Hostile(1)) + FormatSQL(Sql::SearchDistribution.further, Hostile(2)),
         u"WHERE `distribution` LIKE '%a\\'b\\\"c\\\\\\\\d\\%e\\_f\\0g;{h}}`i@\u00E9\U0001F600 1%'AND `distribution` LIKE '%a\\'b\\\"c\\\\\\\\d\\%e\\_f\\0g;{h}}`i@\u00E9\U0001F600 2%'"sv},
        {"SearchWindows", FormatSQL(Sql::SearchWindows, TableName::SearchGram, 1u, TableName::SearchGram, 2u, TableName::SearchGram, 3u, 199u, TableName::SearchPosition, SqlIdentifier(u"title"), Hostile(1), TableName::Data, Positions, TableName::SearchState), u"SELECT `field`, `length`, HEX(`w`), `newest`, `deepest`, IF(`deepest` IS NULL, (SELECT COUNT(*) FROM `IssueSearchGram` WHERE `field` = `windows`.`field` AND `gram` = `w`), NULL) FROM (SELECT 1 AS `field`, `length`, `w`, (SELECT `issue_id` FROM `IssueSearchGram` WHERE `field` = 2 AND `gram` = `w` ORDER BY `issue_id` DESC LIMIT 1) AS `newest`, (SELECT `issue_id` FROM `IssueSearchGram` WHERE `field` = 3 AND `gram` = `w` ORDER BY `issue_id` DESC LIMIT 1 OFFSET 199) AS `deepest` FROM (SELECT CHAR_LENGTH(`text`) AS `length`, WEIGHT_STRING(SUBSTRING(`text`, `n`, 3)) AS `w` FROM `IssueSearchPosition` JOIN (SELECT CONCAT(LEFT(`title`, 0), 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 1') AS `text` FROM `IssueData` LIMIT 1) AS `sample` ON `n` <= GREATEST(CHAR_LENGTH(`text`) - 2, 1) WHERE `n` IN (1, 5, 4294967295) AND EXISTS (SELECT 1 FROM `IssueSearchState`)) AS `weighed`) AS `windows`"sv},
        {"SearchPrefixProbe",
         FormatSQL(Sql::SearchPrefixProbe, 0u, TableName::SearchGram, 8u, HexDigits{Bytes}, HexDigits{OtherBytes},
                   2000u),
         u"SELECT 0, COUNT(*) FROM (SELECT `issue_id` FROM `IssueSearchGram` WHERE `field` = 8 AND `gram` >= X'007FFF10' AND `gram` < X'01FE' LIMIT 2000) AS `newest`"sv},
        {"SelectNotes", FormatSQL(Sql::SelectNotes, 4294967295u, TableName::Note, 3u),
         u"SELECT `id`, `author_id`, `notesize`, `modified`, UNCOMPRESSED_LENGTH(`content`) DIV 2, IF(UNCOMPRESSED_LENGTH(`content`) DIV 2 <= 4294967295, UNHEX(LEFT(UNCOMPRESS(`content`), UNCOMPRESSED_LENGTH(`content`) DIV 2 * 2)), NULL) FROM `IssueNote` WHERE `issue_id` = 3 ORDER BY `modified`;"sv},
        {"SelectNotesAndBlocks",
         FormatSQL(Sql::SelectNotesAndBlocks, 4294967295u, TableName::Data, 3u, TableName::Note, 3u, TableName::Data, 3u,
                   TableName::Note, 3u),
         u"(SELECT `id`, `author_id`, `notesize`, `modified`, UNCOMPRESSED_LENGTH(`content`) DIV 2, IF(UNCOMPRESSED_LENGTH(`content`) DIV 2 <= 4294967295, UNHEX(LEFT(UNCOMPRESS(`content`), UNCOMPRESSED_LENGTH(`content`) DIV 2 * 2)), NULL), (SELECT GROUP_CONCAT(`id` ORDER BY `id` SEPARATOR ' ') FROM `IssueData` WHERE CONCAT(' ', `dependencies`, ' ') LIKE '% 3 %') FROM `IssueNote` WHERE `issue_id` = 3 ORDER BY `modified` LIMIT 18446744073709551615) UNION ALL (SELECT NULL, NULL, NULL, NULL, NULL, NULL, (SELECT GROUP_CONCAT(`id` ORDER BY `id` SEPARATOR ' ') FROM `IssueData` WHERE CONCAT(' ', `dependencies`, ' ') LIKE '% 3 %') FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM `IssueNote` WHERE `issue_id` = 3));"sv},
        {"InsertNote", FormatSQL(Sql::InsertNote, TableName::Note, 1u, 2u, 4294967295u, HexDigits{Bytes}),
         u"INSERT INTO `IssueNote` VALUES (DEFAULT, 1, 2, 4294967295, NOW(), COMPRESS('007FFF10'));"sv},
        {"FindNote", FormatSQL(Sql::FindNote, TableName::Note, 1u, 2u, 4294967295u, HexDigits{Bytes}),
         u"SELECT `id` FROM `IssueNote` WHERE `issue_id` = 1 AND `author_id` = 2 AND `notesize` = 4294967295 AND `content` = COMPRESS('007FFF10') AND `modified` >= NOW() - INTERVAL 10 MINUTE ORDER BY `id` DESC LIMIT 1;"sv},
        {"SelectFiles", FormatSQL(Sql::SelectFiles, 0u, TableName::File, 3u),
         u"SELECT `id`, `author_id`, `filename`, `filesize`, `modified`, UNCOMPRESSED_LENGTH(`content`) DIV 2, IF(UNCOMPRESSED_LENGTH(`content`) DIV 2 <= 0, UNHEX(LEFT(UNCOMPRESS(`content`), UNCOMPRESSED_LENGTH(`content`) DIV 2 * 2)), NULL) FROM `IssueFile` WHERE `issue_id` = 3 ORDER BY `modified`;"sv},
        {"InsertFile", FormatSQL(Sql::InsertFile, TableName::File, 1u, 2u, Hostile(3), 4294967295u),
         u"INSERT INTO `IssueFile` VALUES (DEFAULT, 1, 2, 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 3', 4294967295, NOW(), COMPRESS(HEX(?)));"sv},
        {"FindFile", FormatSQL(Sql::FindFile, TableName::File, 1u, 2u, Hostile(3), 4294967295u), u"SELECT `id` FROM `IssueFile` WHERE `issue_id` = 1 AND `author_id` = 2 AND `filename` = 'a\\'b\\\"c\\\\d%e_f\\0g;{h}}`i@\u00E9\U0001F600 3' AND `filesize` = 4294967295 AND `modified` >= NOW() - INTERVAL 10 MINUTE ORDER BY `id` DESC LIMIT 1;"sv},
        {"DeleteFile", FormatSQL(Sql::DeleteFile, TableName::File, 4294967295u),
         u"DELETE FROM `IssueFile` WHERE `id` = 4294967295;"sv},
        {"DeleteLastInserted", FormatSQL(Sql::DeleteLastInserted, TableName::File),
         u"DELETE FROM `IssueFile` WHERE `id` = LAST_INSERT_ID();"sv},
        {"SelectContent", FormatSQL(Sql::SelectContent, TableName::Note, 4294967295u),
         u"SELECT UNHEX(LEFT(UNCOMPRESS(`content`), UNCOMPRESSED_LENGTH(`content`) DIV 2 * 2)) FROM `IssueNote` WHERE `id` = 4294967295;"sv},
        {"SelectHistory", FormatSQL(Sql::SelectHistory, TableName::History, 3u),
         u"SELECT `id`, `field`, `old_value`, `new_value`, `account`, `changed` FROM `IssueHistory` WHERE `issue_id` = 3 ORDER BY `id` DESC;"sv},
        {"SelectLastHistoryId", FormatSQL(Sql::SelectLastHistoryId, TableName::History),
         u"SELECT COALESCE(MAX(`id`), 0) FROM `IssueHistory`;"sv},
        {"CountHistoryAfter", FormatSQL(Sql::CountHistoryAfter, TableName::History, 4294967295u),
         u"SELECT COUNT(*), COALESCE(MAX(`id`), 0) FROM `IssueHistory` WHERE `id` > 4294967295;"sv},
        {"SelectHistoryAfter", FormatSQL(Sql::SelectHistoryAfter, TableName::History, 1u, 500u),
         u"SELECT `id`, `issue_id`, `field`, `account`, `changed` FROM `IssueHistory` WHERE `id` > 1 ORDER BY `id` LIMIT 500;"sv},
        {"SelectSessionAccount", FormatSQL(Sql::SelectSessionAccount), u"SELECT USER();"sv},

        {"AllowBackslashEscapes", FormatSQL(Sql::AllowBackslashEscapes),
         u"SET SESSION sql_mode = TRIM(BOTH ',' FROM REPLACE(CONCAT(',', @@SESSION.sql_mode, ','), ',NO_BACKSLASH_ESCAPES,', ','));"sv},
        {"SessionSetUp", FormatSQL(Sql::SessionSetUp),
         u"SET SESSION sql_mode = TRIM(BOTH ',' FROM REPLACE(CONCAT(',', @@SESSION.sql_mode, ','), ',NO_BACKSLASH_ESCAPES,', ',')); SET SESSION character_set_client = 'utf8mb4', character_set_connection = 'utf8mb4', character_set_results = 'utf8mb4'"sv},
        {"SelectSessionCharacterSets", FormatSQL(Sql::SelectSessionCharacterSets),
         u"SELECT @@SESSION.character_set_client, @@SESSION.character_set_connection, @@SESSION.character_set_results;"sv},
        {"SelectSessionCipher", FormatSQL(Sql::SelectSessionCipher), u"SHOW SESSION STATUS LIKE 'Ssl_cipher';"sv},
        {"DBase", ConnectionString(0),
         u"Driver={Microsoft dBASE Driver (*.dbf)};DriverID=277;Dbq=a'b\"c\\d%e_f`i@\u00E9\U0001F600 2;"sv},
        {"Excel", ConnectionString(1),
         u"Driver={Microsoft Excel Driver (*.xls)};DriverId=790;Dbq=a'b\"c\\d%e_f`i@\u00E9\U0001F600 3;"sv},
        {"Text", ConnectionString(2),
         u"Driver={Microsoft Text Driver (*.txt; *.csv)};Dbq=a'b\"c\\d%e_f`i@\u00E9\U0001F600 3;Extensions=asc,csv,tab,txt;"sv},
        {"FoxPro", ConnectionString(3),
         u"Driver={Microsoft Visual Foxpro Driver};UID=a'b\"c\\d%e_f`i@\u00E9\U0001F600 4;SourceType=DBF;SourceDB=a'b\"c\\d%e_f`i@\u00E9\U0001F600 3;Exclusive=No"sv},
        {"Access", ConnectionString(4),
         u"Driver={Microsoft Access Driver (*.mdb)};Dbq=a'b\"c\\d%e_f`i@\u00E9\U0001F600 3;Uid=a'b\"c\\d%e_f`i@\u00E9\U0001F600 4;Pwd={a'b\"c\\d%e_f\0g;{h}}}}`i@\u00E9\U0001F600 5};"sv},
        {"SqlServer", ConnectionString(5),
         u"Driver={SQL Server};Server=a'b\"c\\d%e_f`i@\u00E9\U0001F600 1;Database=a'b\"c\\d%e_f`i@\u00E9\U0001F600 2;Uid=a'b\"c\\d%e_f`i@\u00E9\U0001F600 4;Pwd={a'b\"c\\d%e_f\0g;{h}}}}`i@\u00E9\U0001F600 5};"sv},
        {"Oracle", ConnectionString(6),
         u"Driver={Oracle ODBC Driver};Dbq=a'b\"c\\d%e_f`i@\u00E9\U0001F600 2;Uid=a'b\"c\\d%e_f`i@\u00E9\U0001F600 4;Pwd={a'b\"c\\d%e_f\0g;{h}}}}`i@\u00E9\U0001F600 5};"sv},
        {"MySql MySqlSession", ConnectionString(7),
         u"Driver={@driver@};Server=a'b\"c\\d%e_f`i@\u00E9\U0001F600 1;Port=3306;Database=a'b\"c\\d%e_f`i@\u00E9\U0001F600 2;Uid=a'b\"c\\d%e_f`i@\u00E9\U0001F600 4;Pwd={a'b\"c\\d%e_f\0g;{h}}}}`i@\u00E9\U0001F600 5};CONN_TIMEOUT=4294967295;PLUGIN_DIR=@methods@;OPTION=67108864;INITSTMT={SET SESSION sql_mode = TRIM(BOTH ',' FROM REPLACE(CONCAT(',', @@SESSION.sql_mode, ','), ',NO_BACKSLASH_ESCAPES,', ',')); SET SESSION character_set_client = 'utf8mb4', character_set_connection = 'utf8mb4', character_set_results = 'utf8mb4'};"sv},
        {"MySql MySqlSession MySqlTlsUnverified MySqlClientCertificate MySqlClientKey",
         ConnectionString(7, Tls::Unverified),
         u"Driver={@driver@};Server=a'b\"c\\d%e_f`i@\u00E9\U0001F600 1;Port=3306;Database=a'b\"c\\d%e_f`i@\u00E9\U0001F600 2;Uid=a'b\"c\\d%e_f`i@\u00E9\U0001F600 4;Pwd={a'b\"c\\d%e_f\0g;{h}}}}`i@\u00E9\U0001F600 5};CONN_TIMEOUT=4294967295;PLUGIN_DIR=@methods@;OPTION=67108864;INITSTMT={SET SESSION sql_mode = TRIM(BOTH ',' FROM REPLACE(CONCAT(',', @@SESSION.sql_mode, ','), ',NO_BACKSLASH_ESCAPES,', ',')); SET SESSION character_set_client = 'utf8mb4', character_set_connection = 'utf8mb4', character_set_results = 'utf8mb4'};FORCETLS=1;SSLCERT=a'b\"c\\d%e_f`i@\u00E9\U0001F600 7;SSLKEY=a'b\"c\\d%e_f`i@\u00E9\U0001F600 8;"sv},
        {"MySql MySqlSession MySqlTlsVerifiedBySystem MySqlClientCertificate MySqlClientKey",
         ConnectionString(7, Tls::BySystem),
         u"Driver={@driver@};Server=a'b\"c\\d%e_f`i@\u00E9\U0001F600 1;Port=3306;Database=a'b\"c\\d%e_f`i@\u00E9\U0001F600 2;Uid=a'b\"c\\d%e_f`i@\u00E9\U0001F600 4;Pwd={a'b\"c\\d%e_f\0g;{h}}}}`i@\u00E9\U0001F600 5};CONN_TIMEOUT=4294967295;PLUGIN_DIR=@methods@;OPTION=67108864;INITSTMT={SET SESSION sql_mode = TRIM(BOTH ',' FROM REPLACE(CONCAT(',', @@SESSION.sql_mode, ','), ',NO_BACKSLASH_ESCAPES,', ',')); SET SESSION character_set_client = 'utf8mb4', character_set_connection = 'utf8mb4', character_set_results = 'utf8mb4'};SSLVERIFY=1;FORCETLS=1;SSLCERT=a'b\"c\\d%e_f`i@\u00E9\U0001F600 7;SSLKEY=a'b\"c\\d%e_f`i@\u00E9\U0001F600 8;"sv},
        {"MySql MySqlSession MySqlTlsVerified MySqlClientCertificate MySqlClientKey",
         ConnectionString(7, Tls::Authority),
         u"Driver={@driver@};Server=a'b\"c\\d%e_f`i@\u00E9\U0001F600 1;Port=3306;Database=a'b\"c\\d%e_f`i@\u00E9\U0001F600 2;Uid=a'b\"c\\d%e_f`i@\u00E9\U0001F600 4;Pwd={a'b\"c\\d%e_f\0g;{h}}}}`i@\u00E9\U0001F600 5};CONN_TIMEOUT=4294967295;PLUGIN_DIR=@methods@;OPTION=67108864;INITSTMT={SET SESSION sql_mode = TRIM(BOTH ',' FROM REPLACE(CONCAT(',', @@SESSION.sql_mode, ','), ',NO_BACKSLASH_ESCAPES,', ',')); SET SESSION character_set_client = 'utf8mb4', character_set_connection = 'utf8mb4', character_set_results = 'utf8mb4'};SSLCA=a'b\"c\\d%e_f`i@\u00E9\U0001F600 6;SSLVERIFY=1;SSLCERT=a'b\"c\\d%e_f`i@\u00E9\U0001F600 7;SSLKEY=a'b\"c\\d%e_f`i@\u00E9\U0001F600 8;"sv},
        {"MySql MySqlSession MySqlTlsPinned MySqlClientCertificate MySqlClientKey", ConnectionString(7, Tls::Pinned),
         u"Driver={@driver@};Server=a'b\"c\\d%e_f`i@\u00E9\U0001F600 1;Port=3306;Database=a'b\"c\\d%e_f`i@\u00E9\U0001F600 2;Uid=a'b\"c\\d%e_f`i@\u00E9\U0001F600 4;Pwd={a'b\"c\\d%e_f\0g;{h}}}}`i@\u00E9\U0001F600 5};CONN_TIMEOUT=4294967295;PLUGIN_DIR=@methods@;OPTION=67108864;INITSTMT={SET SESSION sql_mode = TRIM(BOTH ',' FROM REPLACE(CONCAT(',', @@SESSION.sql_mode, ','), ',NO_BACKSLASH_ESCAPES,', ',')); SET SESSION character_set_client = 'utf8mb4', character_set_connection = 'utf8mb4', character_set_results = 'utf8mb4'};TLSPEERFP=00:11:22:33:44:55:66:77:88:99:AA:BB:CC:DD:EE:FF:01:23:45:67;FORCETLS=1;SSLCERT=a'b\"c\\d%e_f`i@\u00E9\U0001F600 7;SSLKEY=a'b\"c\\d%e_f`i@\u00E9\U0001F600 8;"sv},
    };
}

// The names of the statements a header declares (not the column lists, values and numbers beside them).
QStringList DeclaredStatements(const QString& header)
{
    // The header is read from the source tree when the test runs, so that tree has to be present
    // at the path the build passed in as QUILLET_SOURCE_DIR.
    QFile file(QStringLiteral(QUILLET_SOURCE_DIR "/src/") + header);
    // An unreadable header gives an empty list instead of an error; the count in
    // everyStatementHasItsText() is there to notice a list that came out too short.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Matches "inline constexpr", then a type, a name, perhaps [], and an equals sign or opening
    // brace. For "inline constexpr SqlStatement<> SelectOne{" the first group is SqlStatement<>
    // and the second SelectOne. The type may run over several lines, because the class of its
    // characters includes white space. A declaration written without inline is not found. The
    // expression is static so that it is compiled once for both headers.
    static const QRegularExpression declaration(
        QStringLiteral(R"(inline\s+constexpr\s+([\w:<>,\s]+?)\s+(\w+)\s*(\[\])?\s*[={])"));
    QStringList names;
    for (const QRegularExpressionMatch& match : declaration.globalMatch(QString::fromUtf8(file.readAll()))) {
        // Only these two types count as statements, and the type must begin with the bare name:
        // one written with a namespace in front would be passed over. A search fragment counts
        // once, although it holds a first and a further form.
        if (match.captured(1).startsWith(u"SqlStatement") || match.captured(1).startsWith(u"SearchFragment"))
            names.append(match.captured(2));
    }
    // The names stand in the order of their declarations, so the first one reported as missing is
    // the first in the header.
    return names;
}

// Whether FormatSQL takes the statement with arguments of these types.
template <const auto& statement, class... Arguments>
concept Formats = requires(Arguments... arguments)
{
    // Only asks whether this call would compile; nothing is formatted. For the answer to be false
    // and not a build error, FormatSQL has to refuse wrong arguments in its declaration, by
    // overloads or constraints. An error raised inside its body would stop the build here.
    FormatSQL(statement, arguments...);
};

// The accepted call gives the refusals below their meaning: each of them differs from it in one
// respect, so it is that difference which is refused. It also shows that a text may be a QString
// or a QStringView.
static_assert(Formats<Sql::InsertUser, SqlIdentifier, QString, QStringView, quint32>);
// The number of arguments must equal the number of placeholders; a missing one would leave a
// placeholder in the SQL sent to the server.
static_assert(!Formats<Sql::InsertUser, SqlIdentifier, QString, QString>, "an argument missing");
static_assert(!Formats<Sql::InsertUser, SqlIdentifier, QString, QString, quint32, quint32>, "one too many");
// The kinds are checked by position, so a number where the full name belongs is caught even though
// the count is right.
static_assert(!Formats<Sql::InsertUser, SqlIdentifier, quint32, QString, quint32>, "a number for a text");
static_assert(!Formats<Sql::InsertUser, SqlIdentifier, QString, QString, QString>, "a text for a number");
// An int would convert to quint32 without a word, and -1 would become 4294967295. Callers have to
// convert on purpose, as with the u suffix in the rows above.
static_assert(!Formats<Sql::InsertUser, SqlIdentifier, QString, QString, int>, "a signed number");
// Would otherwise convert to 0 or 1, so a caller who mixed up two arguments would get valid SQL
// with a wrong value.
static_assert(!Formats<Sql::InsertUser, SqlIdentifier, QString, QString, bool>, "a truth value");
// Cut to 32 bits, 4294967296 would turn into 0 and name a different row.
static_assert(!Formats<Sql::InsertUser, SqlIdentifier, QString, QString, quint64>, "a number cut to 32 bits");
// A char16_t is an integer type to the language, so without this refusal u'A' would be written as
// 65.
static_assert(!Formats<Sql::InsertUser, SqlIdentifier, QString, QString, char16_t>, "a character");
// Names stand between backticks, where the escaping of quoted texts does not help. A separate type
// keeps values typed by a user out of that place.
static_assert(!Formats<Sql::InsertUser, QString, QString, QString, quint32>, "a text as a table's name");
// A pointer says nothing about where its text comes from. The names in the table above are made
// from literals, such as SqlIdentifier(u"issue_id").
static_assert(!Formats<Sql::InsertUser, const char16_t*, QString, QString, quint32>, "a name known only at run time");
// Digits have a type of their own, so the bytes are turned into hex in one place and need no
// escaping inside the quotes.
static_assert(Formats<Sql::InsertNote, SqlIdentifier, quint32, quint32, quint32, HexDigits>);
// Raw bytes must be wrapped in HexDigits by the caller; taken as they are, they could contain a
// quote or a zero.
static_assert(!Formats<Sql::InsertNote, SqlIdentifier, quint32, quint32, quint32, QByteArray>, "bytes, not digits");
// A text might hold characters that are not hex digits, which nothing would escape in this
// position.
static_assert(!Formats<Sql::InsertNote, SqlIdentifier, quint32, quint32, quint32, QString>, "a text for digits");
// A clause goes into the statement as SQL, unescaped, so it is accepted only as a SqlClause put
// together from statements.
static_assert(Formats<Sql::SearchIssues, SqlIdentifier, SqlClause, quint32>);
// Escaping cannot help here, since the text would not stand between quotes; a plain string is
// therefore refused.
static_assert(!Formats<Sql::SearchIssues, SqlIdentifier, QString, quint32>, "a clause not made of statements");
// The table or join to count from is passed as a clause too, made with SqlClause::Of in the rows
// above.
static_assert(Formats<Sql::CountIssuesFrom, SqlClause>);
static_assert(!Formats<Sql::CountIssuesFrom, QString>, "a source not made of statements");
// The direction of the sort is a statement without placeholders, such as Sql::Ascending, and is
// inserted as a bare word.
static_assert(Formats<Sql::OrderById, SqlIdentifier, SqlStatement<>>);
static_assert(!Formats<Sql::OrderById, QString, SqlStatement<>>, "a text as a column's name");
// The word stands outside quotes, so a text such as "ASC" is refused even when it would read the
// same.
static_assert(!Formats<Sql::OrderByTitle, QString>, "a text for a word");
// An inserted statement gets no arguments of its own, so one with a placeholder would carry it
// unfilled into the result.
static_assert(!Formats<Sql::OrderByTitle, SqlStatement<Sql::Number>>, "a statement that takes arguments");
// The argument types match the SearchWindows row except for the twelfth, where that row passes the
// array Positions. A text such as "1, 5" is no substitute, because it would enter the IN list
// unchecked.
static_assert(!Formats<Sql::SearchWindows, SqlIdentifier, quint32, SqlIdentifier, quint32, SqlIdentifier, quint32,
                       quint32, SqlIdentifier, SqlIdentifier, QString, SqlIdentifier, QString, SqlIdentifier>,
              "a text for a list of numbers");
// Connection strings are formatted by the same function as SQL, so their settings are checked by
// type in the same way.
static_assert(Formats<ConnectionStringForm::DBase, QString>);
static_assert(!Formats<ConnectionStringForm::DBase, quint32>, "a number for a setting");
// Even a statement without values needs its table, as the next assertion confirms by leaving it
// out.
static_assert(Formats<Sql::SelectUsers, SqlIdentifier>);
static_assert(!Formats<Sql::SelectUsers>, "no table's name");

} // namespace

// Each statement with arguments that test its escaping, as the bytes sent to the server.
class StatementTextsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before texts() and runs texts() once for each row added. The row is
    // labelled with its statement names, so a failure says which statement changed.
    void texts_data()
    {
        // The column names and types must agree with the QFETCH lines in texts(), or the fetch
        // fails at run time.
        QTest::addColumn<QString>("formatted");
        QTest::addColumn<QString>("expected");
        // The view is copied into a QString by its length, which keeps the zero inside the
        // expected passwords.
        for (const StatementText& text : StatementTexts())
            QTest::newRow(qPrintable(text.statements)) << text.formatted << QStringView(text.expected).toString();
    }

    void texts()
    {
        QFETCH(QString, formatted);
        QFETCH(QString, expected);
        // The comparison covers the full length, so whatever follows a zero is compared as well.
        QCOMPARE(formatted, expected);
    }

    // A statement declared without a row above would go untested.
    void everyStatementHasItsText()
    {
        // Gathers the names covered by the table, one entry each: the row "MySql MySqlSession"
        // adds two. Names that occur in several rows are added again, which does no harm to the
        // lookup.
        QStringList shown;
        for (const StatementText& text : StatementTexts())
            shown += text.statements.split(u' ');
        // SQL statements and connection statements are declared in separate headers; a further
        // header with statements would have to be added here to be covered.
        const QStringList declared = DeclaredStatements(QStringLiteral("model/Statements.h")) +
                                     DeclaredStatements(QStringLiteral("db/ConnectionStatements.h"));
        // Without this, a header that could not be read or an expression that no longer matched
        // would leave nothing to check, and the loop would pass without having tested a name.
        QVERIFY(declared.size() > 40);
        // Whole names are compared, so SelectLastInsertIdAndModified does not stand in for
        // SelectLastInsertId. The test stops at the first name without a row and prints it. The
        // check runs one way: a name in the table that neither header declares is not reported.
        for (const QString& name : declared)
            QVERIFY2(shown.contains(name), qPrintable(name));
    }
};

// Needs no graphical environment, since the tests only compare texts and read source files. The
// moc output is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(StatementTextsTest)
#include "tst_statementtexts.moc"
