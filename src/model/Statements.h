#pragma once

#include "db/SqlFormat.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>

// Every SQL text the model sends (the connector's own texts, the connection
// string and the session set-up, are in db/ConnectionStatements.h), each with the
// kinds of its arguments in order (see SqlFormat.h). The first %s of a statement
// is its table's name (TableName); %% stands for one percent sign.
namespace Sql {

using SqlKind::Clause;
using SqlKind::Hex;
using SqlKind::Keyword;
using SqlKind::Number;
using SqlKind::Numbers;
using SqlKind::Pattern;
using SqlKind::Table;
using SqlKind::Text;

// The server's packet limit, which bounds the size of a stored file.
inline constexpr SqlStatement<> SelectMaxAllowedPacket{u"SELECT @@max_allowed_packet;"};

// After the connection was lost while a row was being stored: on the next server,
// reads wait for every write the cluster committed, and the Find statements look
// for the row among those stored in the last minutes (same arguments as the
// INSERT of their table).
inline constexpr SqlStatement<> WaitForCommittedWrites{u"SET SESSION wsrep_sync_wait = 1;"};

// Read-backs on the connection that made the write.
inline constexpr SqlStatement<Table> SelectLastInsertId{u"SELECT @%sID := LAST_INSERT_ID();"};
inline constexpr SqlStatement<Table, Number> SelectModified{u"SELECT `modified` FROM `%s` WHERE `id` = %u;"};
// SelectLastInsertId with the new row's `modified` (NULL when the row is gone), in one round trip.
inline constexpr SqlStatement<Table, Table> SelectLastInsertIdAndModified{
    u"SELECT @%sID := LAST_INSERT_ID(), (SELECT `modified` FROM `%s` WHERE `id` = LAST_INSERT_ID());"};

// IssueUser
inline constexpr SqlStatement<Table> SelectUsers{
    u"SELECT `id`, `fullname`, `emailaddr`, `notification` FROM `%s` ORDER BY `fullname`;"};
inline constexpr SqlStatement<Table, Text, Text, Number> InsertUser{
    u"INSERT INTO `%s` VALUES (DEFAULT, '%s', '%s', %u);"};
inline constexpr SqlStatement<Table, Text, Text, Number, Number> UpdateUser{
    u"UPDATE `%s` SET `fullname` = '%s', `emailaddr` = '%s', `notification` = %u WHERE `id` = %u;"};
inline constexpr SqlStatement<Table, Text> SelectUserByName{
    u"SELECT `id`, `emailaddr`, `notification` FROM `%s` WHERE `fullname` = '%s';"};

// IssueData
// The columns of the issue SELECTs, in the order a row is read (IssueColumn).
#define QUILLET_ISSUE_COLUMNS                                                                                          \
    u"`id`, `title`, `product`, `component`, `version`, `platform`, `status`, `importance`, `milestone`, "             \
    u"`reporter_id`, `resolver_id`, `confirmer_id`, `dependencies`, `distribution`, `modified`"
inline constexpr char16_t IssueColumns[] = QUILLET_ISSUE_COLUMNS;
inline constexpr SqlStatement<Table, Number> SelectIssues{
    u"SELECT " QUILLET_ISSUE_COLUMNS u" FROM `%s` ORDER BY `id` DESC LIMIT %u;"};
// The thirteen values an issue stores, title to distribution, in the order of its columns.
using IssueValues = SqlKinds<Text, Text, Text, Text, Text, Number, Number, Text, Number, Number, Number, Text, Text>;
inline constexpr SqlStatementOf<SqlKinds<Table>, IssueValues> InsertIssue{
    u"INSERT INTO `%s` VALUES (DEFAULT, '%s', '%s', '%s', '%s', '%s', %u, %u, '%s', %u, %u, %u, "
    u"'%s', '%s', NOW());"};
inline constexpr SqlStatementOf<SqlKinds<Table>, IssueValues> FindIssue{
    u"SELECT `id` FROM `%s` WHERE `title` = '%s' AND `product` = '%s' AND `component` = '%s' AND `version` = '%s' "
    u"AND `platform` = '%s' AND `status` = %u AND `importance` = %u AND `milestone` = '%s' AND `reporter_id` = %u "
    u"AND `resolver_id` = %u AND `confirmer_id` = %u AND `dependencies` = '%s' AND `distribution` = '%s' "
    u"AND `modified` >= NOW() - INTERVAL 10 MINUTE ORDER BY `id` DESC LIMIT 1;"};
#define QUILLET_UPDATE_ISSUE                                                                                           \
    u"UPDATE `%s` SET `title` = '%s', `product` = '%s', `component` = '%s', `version` = '%s', "                        \
    u"`platform` = '%s', `status` = %u, `importance` = %u, `milestone` = '%s', `reporter_id` = %u, "                   \
    u"`resolver_id` = %u, `confirmer_id` = %u, `dependencies` = '%s', `distribution` = '%s', "                         \
    u"`modified` = NOW() WHERE `id` = %u"
// The thirteen values and the id (the benchmark's floor sends it).
inline constexpr SqlStatementOf<SqlKinds<Table>, IssueValues, SqlKinds<Number>> UpdateIssue{QUILLET_UPDATE_ISSUE u";"};
// The Update of an issue: the thirteen values, the id, and the thirteen values shown. It writes
// only while the row still holds what was shown (texts compared byte for byte), so that a change
// someone else made meanwhile is never overwritten unseen.
inline constexpr SqlStatementOf<SqlKinds<Table>, IssueValues, SqlKinds<Number>, IssueValues> UpdateIssueUnchanged{
    QUILLET_UPDATE_ISSUE u" AND BINARY `title` = '%s' AND BINARY `product` = '%s' "
                         u"AND BINARY `component` = '%s' AND BINARY `version` = '%s' AND BINARY `platform` = '%s' AND "
                         u"`status` = %u "
                         u"AND `importance` = %u AND BINARY `milestone` = '%s' AND `reporter_id` = %u AND "
                         u"`resolver_id` = %u "
                         u"AND `confirmer_id` = %u AND BINARY `dependencies` = '%s' AND BINARY `distribution` = '%s';"};
#undef QUILLET_UPDATE_ISSUE
// The row as it is now, after an Update that changed nothing.
inline constexpr SqlStatement<Table, Number> SelectIssue{
    u"SELECT " QUILLET_ISSUE_COLUMNS u" FROM `%s` WHERE `id` = %u;"};
inline constexpr SqlStatement<Table, Clause, Number> SearchIssues{
    u"SELECT " QUILLET_ISSUE_COLUMNS u" FROM `%s` %s ORDER BY `id` DESC LIMIT %u;"};
// A search's rows or its count from a source: the FROM part with the search clause. The first
// screen newest first is the plain SearchIssues when the source is the whole table; further
// screens skip the rows already read (ordered by one of the Order fragments below).
inline constexpr SqlStatement<Clause, Clause, Number> SelectIssuesFrom{
    u"SELECT " QUILLET_ISSUE_COLUMNS u" %s ORDER BY %s LIMIT %u;"};
inline constexpr SqlStatement<Clause, Clause, Number, Number> SelectIssuesFromAfter{
    u"SELECT " QUILLET_ISSUE_COLUMNS u" %s ORDER BY %s LIMIT %u OFFSET %u;"};
inline constexpr SqlStatement<Clause> CountIssuesFrom{u"SELECT COUNT(*) %s;"};
// The sources: the whole table; the candidates of the search index only (IssueSearchGram, then
// IssueData), those holding one weight string in one field, read by the index's order of ids; or
// those whose weights in a field start with a prefix (from, up to but not including). Each ends
// with the search clause.
inline constexpr SqlStatement<Table, Clause> SearchSource{u"FROM `%s` %s"};
inline constexpr SqlStatement<Table, Table, Number, Hex, Clause> SearchIndexedSource{
    u"FROM `%s` STRAIGHT_JOIN `%s` ON `id` = `issue_id` AND `field` = %u AND `gram` = X'%s' %s"};
inline constexpr SqlStatement<Table, Number, Hex, Hex, Table, Clause> SearchPrefixedSource{
    u"FROM (SELECT DISTINCT `issue_id` FROM `%s` WHERE `field` = %u AND `gram` >= X'%s' AND `gram` < X'%s') "
    u"AS `candidates` STRAIGHT_JOIN `%s` ON `id` = `issue_id` %s"};
// Orders: by the id (the column that holds it in the source, then Ascending or Descending), or by
// a column (Ascending or Descending) and among equals newest first; the assignee by the name of
// the user.
inline constexpr SqlStatement<Table, Keyword> OrderById{u"`%s` %s"};
inline constexpr SqlStatement<Keyword> OrderByTitle{u"`title` %s, `id` DESC"};
inline constexpr SqlStatement<Keyword> OrderByStatus{u"`status` %s, `id` DESC"};
inline constexpr SqlStatement<Keyword> OrderByImportance{u"`importance` %s, `id` DESC"};
inline constexpr SqlStatement<Table, Table, Keyword> OrderByAssignee{
    u"(SELECT `fullname` FROM `%s` WHERE `%s`.`id` = `resolver_id` LIMIT 1) %s, `id` DESC"};
inline constexpr SqlStatement<Keyword> OrderByModified{u"`modified` %s, `id` DESC"};
inline constexpr SqlStatement<> Ascending{u"ASC"};
inline constexpr SqlStatement<> Descending{u"DESC"};
#undef QUILLET_ISSUE_COLUMNS
inline constexpr SqlStatement<Table, Number> SelectBlocks{
    u"SELECT `id` FROM `%s` WHERE CONCAT(' ', `dependencies`, ' ') LIKE '%% %u %%' ORDER BY `id`;"};
// Issue numbers written by the client.
inline constexpr SqlStatement<Table, Numbers> SelectExistingIssues{u"SELECT `id` FROM `%s` WHERE `id` IN (%s);"};

// Search clause conditions: the first one, then each further one.
template <class Kind>
struct SearchFragment {
    SqlStatement<Kind> first;
    SqlStatement<Kind> further;
};
inline constexpr SearchFragment<Pattern> SearchTitle{u"WHERE `title` LIKE '%%%s%%'", u"AND `title` LIKE '%%%s%%'"};
inline constexpr SearchFragment<Pattern> SearchProduct{u"WHERE `product` LIKE '%%%s%%'",
                                                       u"AND `product` LIKE '%%%s%%'"};
inline constexpr SearchFragment<Pattern> SearchComponent{u"WHERE `component` LIKE '%%%s%%'",
                                                         u"AND `component` LIKE '%%%s%%'"};
inline constexpr SearchFragment<Pattern> SearchVersion{u"WHERE `version` LIKE '%%%s%%'",
                                                       u"AND `version` LIKE '%%%s%%'"};
inline constexpr SearchFragment<Pattern> SearchPlatform{u"WHERE `platform` LIKE '%%%s%%'",
                                                        u"AND `platform` LIKE '%%%s%%'"};
inline constexpr SearchFragment<Number> SearchStatus{u"WHERE `status` = %u", u"AND `status` = %u"};
inline constexpr SearchFragment<Number> SearchImportance{u"WHERE `importance` = %u", u"AND `importance` = %u"};
inline constexpr SearchFragment<Pattern> SearchMilestone{u"WHERE `milestone` LIKE '%%%s%%'",
                                                         u"AND `milestone` LIKE '%%%s%%'"};
inline constexpr SearchFragment<Number> SearchReporter{u"WHERE `reporter_id` = %u", u"AND `reporter_id` = %u"};
inline constexpr SearchFragment<Number> SearchResolver{u"WHERE `resolver_id` = %u", u"AND `resolver_id` = %u"};
inline constexpr SearchFragment<Number> SearchConfirmer{u"WHERE `confirmer_id` = %u", u"AND `confirmer_id` = %u"};
inline constexpr SearchFragment<Pattern> SearchDependencies{u"WHERE `dependencies` LIKE '%%%s%%'",
                                                            u"AND `dependencies` LIKE '%%%s%%'"};
inline constexpr SearchFragment<Pattern> SearchDistribution{u"WHERE `distribution` LIKE '%%%s%%'",
                                                            u"AND `distribution` LIKE '%%%s%%'"};

// Search index (IssueSearchPosition, IssueSearchState, IssueSearchGram). The windows of a
// criterion's text, joined by " UNION ALL " into one statement: for each of the listed positions
// up to the third character from the end (the first only, for a text of one or two characters) the
// criterion's field number, the text's length in characters, in hex the weights of up to three
// characters from there under the column's collation (the text takes the column's collation from
// a row of IssueData), and how many issues hold them: the newest's id, the id of the one at the
// given depth (NULL when fewer do) and then their number (else NULL). None while the index is not
// complete (no row in IssueSearchState). Placeholders: the index and the field (three times, the
// depth after the last), the positions table, the column, the text, the issue table, the positions
// listed, the state table.
inline constexpr SqlStatement<Table, Number, Table, Number, Table, Number, Number, Table, Table, Text, Table, Numbers,
                              Table>
    SearchWindows{
        u"SELECT `field`, `length`, HEX(`w`), `newest`, `deepest`, IF(`deepest` IS NULL, (SELECT COUNT(*) FROM `%s` "
        u"WHERE `field` = `windows`.`field` AND `gram` = `w`), NULL) FROM (SELECT %u AS `field`, `length`, `w`, "
        u"(SELECT `issue_id` FROM `%s` WHERE `field` = %u AND `gram` = `w` ORDER BY `issue_id` DESC LIMIT 1) AS "
        u"`newest`, "
        u"(SELECT `issue_id` FROM `%s` WHERE `field` = %u AND `gram` = `w` ORDER BY `issue_id` DESC LIMIT 1 OFFSET %u) "
        u"AS `deepest` FROM (SELECT CHAR_LENGTH(`text`) AS `length`, WEIGHT_STRING(SUBSTRING(`text`, `n`, 3)) AS `w` "
        u"FROM `%s` JOIN (SELECT CONCAT(LEFT(`%s`, 0), '%s') AS `text` FROM `%s` LIMIT 1) AS `sample` "
        u"ON `n` <= GREATEST(CHAR_LENGTH(`text`) - 2, 1) WHERE `n` IN (%s) AND EXISTS (SELECT 1 FROM `%s`)) "
        u"AS `weighed`) AS `windows`"};
// How many issues hold a prefix, joined by " UNION ALL ": the window's number, then how many
// (counting at most the given number).
inline constexpr SqlStatement<Number, Table, Number, Hex, Hex, Number> SearchPrefixProbe{
    u"SELECT %u, COUNT(*) FROM (SELECT `issue_id` FROM `%s` WHERE `field` = %u AND `gram` >= X'%s' "
    u"AND `gram` < X'%s' LIMIT %u) AS `newest`"};

// IssueNote
// A content is selected as its bytes: the server turns the stored digits back
// into bytes (the whole pairs only), so half as much crosses the wire and sits in
// the driver library; digits that are not hex make the column NULL.
// The lists read a content only when its bytes (half its stored digits, which the
// server reads from the compressed header without inflating) are at most the %u
// limit; the column before it gives that size either way.
#define QUILLET_CONTENT_BYTES u"UNHEX(LEFT(UNCOMPRESS(`content`), UNCOMPRESSED_LENGTH(`content`) DIV 2 * 2))"
#define QUILLET_LIMITED_CONTENT                                                                                        \
    u"UNCOMPRESSED_LENGTH(`content`) DIV 2, "                                                                          \
    u"IF(UNCOMPRESSED_LENGTH(`content`) DIV 2 <= %u, " QUILLET_CONTENT_BYTES u", NULL)"
// The limit and the issue.
inline constexpr SqlStatement<Number, Table, Number> SelectNotes{
    u"SELECT `id`, `author_id`, `notesize`, "
    u"`modified`, " QUILLET_LIMITED_CONTENT u" FROM `%s` WHERE `issue_id` = %u ORDER BY `modified`;"};
// SelectNotes with the issues that depend on the issue (SelectBlocks, as one space-separated text in
// the last column), so that a click reads both in one round trip; one row without a note (NULL `id`)
// when there is none. The server streams the two parts without a temporary table and reads the
// dependent issues once. Placeholders: the limit, the issue table, the issue, the note table, the
// issue, then the last four again.
#define QUILLET_BLOCKS                                                                                                 \
    u"(SELECT GROUP_CONCAT(`id` ORDER BY `id` SEPARATOR ' ') FROM `%s` "                                               \
    u"WHERE CONCAT(' ', `dependencies`, ' ') LIKE '%% %u %%')"
// clang-format off
inline constexpr SqlStatement<Number, Table, Number, Table, Number, Table, Number, Table, Number> SelectNotesAndBlocks{
    u"(SELECT `id`, `author_id`, `notesize`, `modified`, " QUILLET_LIMITED_CONTENT u", " QUILLET_BLOCKS
    u" FROM `%s` WHERE `issue_id` = %u ORDER BY `modified` LIMIT 18446744073709551615) "
    u"UNION ALL (SELECT NULL, NULL, NULL, NULL, NULL, NULL, " QUILLET_BLOCKS
    u" FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM `%s` WHERE `issue_id` = %u));"};
// clang-format on
#undef QUILLET_BLOCKS
// Issue, author, size and the note's bytes.
using NoteValues = SqlKinds<Table, Number, Number, Number, Hex>;
inline constexpr SqlStatementOf<NoteValues> InsertNote{
    u"INSERT INTO `%s` VALUES (DEFAULT, %u, %u, %u, NOW(), COMPRESS('%s'));"};
inline constexpr SqlStatementOf<NoteValues> FindNote{
    u"SELECT `id` FROM `%s` WHERE `issue_id` = %u AND `author_id` = %u AND `notesize` = %u "
    u"AND `content` = COMPRESS('%s') AND `modified` >= NOW() - INTERVAL 10 MINUTE ORDER BY `id` DESC LIMIT 1;"};

// IssueFile
// The limit and the issue.
inline constexpr SqlStatement<Number, Table, Number> SelectFiles{
    u"SELECT `id`, `author_id`, `filename`, `filesize`, "
    u"`modified`, " QUILLET_LIMITED_CONTENT u" FROM `%s` WHERE `issue_id` = %u ORDER BY `modified`;"};
// One note's or attachment's content, whatever its size (the user asked for it).
inline constexpr SqlStatement<Table, Number> SelectContent{
    u"SELECT " QUILLET_CONTENT_BYTES u" FROM `%s` WHERE `id` = %u;"};
#undef QUILLET_LIMITED_CONTENT
#undef QUILLET_CONTENT_BYTES
// Issue, author, name and size.
using FileValues = SqlKinds<Table, Number, Number, Text, Number>;
// The file's bytes are the one parameter, streamed to the server, which writes
// them as the same upper-case hex digits a note's statement carries.
inline constexpr SqlStatementOf<FileValues> InsertFile{
    u"INSERT INTO `%s` VALUES (DEFAULT, %u, %u, '%s', %u, NOW(), COMPRESS(HEX(?)));"};
// The bytes are not compared (they would have to be sent again): the same author,
// issue, name and size within the minutes the lookup covers is the same file.
inline constexpr SqlStatementOf<FileValues> FindFile{
    u"SELECT `id` FROM `%s` WHERE `issue_id` = %u AND `author_id` = %u AND `filename` = '%s' AND `filesize` = %u "
    u"AND `modified` >= NOW() - INTERVAL 10 MINUTE ORDER BY `id` DESC LIMIT 1;"};
inline constexpr SqlStatement<Table, Number> DeleteFile{u"DELETE FROM `%s` WHERE `id` = %u;"};
// Takes back a cancelled store: the row its connection inserted, if the insert got through.
inline constexpr SqlStatement<Table> DeleteLastInserted{u"DELETE FROM `%s` WHERE `id` = LAST_INSERT_ID();"};

// IssueHistory (written by the server's triggers; old and new values are NULL where there is none)
inline constexpr SqlStatement<Table, Number> SelectHistory{
    u"SELECT `id`, `field`, `old_value`, `new_value`, `account`, `changed` FROM `%s` "
    u"WHERE `issue_id` = %u ORDER BY `id` DESC;"};
// The change feed: the newest row when a watch starts; at each poll how many rows there are
// above an id and the newest of them, and only when that is news the rows themselves.
inline constexpr SqlStatement<Table> SelectLastHistoryId{u"SELECT COALESCE(MAX(`id`), 0) FROM `%s`;"};
inline constexpr SqlStatement<Table, Number> CountHistoryAfter{
    u"SELECT COUNT(*), COALESCE(MAX(`id`), 0) FROM `%s` WHERE `id` > %u;"};
inline constexpr SqlStatement<Table, Number, Number> SelectHistoryAfter{
    u"SELECT `id`, `issue_id`, `field`, `account`, `changed` FROM `%s` WHERE `id` > %u ORDER BY `id` LIMIT %u;"};
// The account the server records for this client's changes.
inline constexpr SqlStatement<> SelectSessionAccount{u"SELECT USER();"};

// The number (from 1) of the named column in a list such as IssueColumns; 0 when it is not there.
// Walked by index: GCC 12 does not evaluate string_view::find at compile time once the
// sanitizers instrument it.
constexpr std::uint16_t ColumnNumber(std::u16string_view columns, std::u16string_view name)
{
    std::uint16_t number = 1;
    std::size_t start = 0;
    for (std::size_t end = 0; end <= columns.size(); ++end) {
        if (end < columns.size() && columns[end] != u',')
            continue;
        std::u16string_view column = columns.substr(start, end - start);
        while (column.starts_with(u' '))
            column.remove_prefix(1);
        if (column.substr(1, column.size() - 2) == name)
            return number;
        ++number;
        start = end + 1;
    }
    return 0;
}

constexpr std::uint16_t ColumnCount(std::u16string_view columns)
{
    return static_cast<std::uint16_t>(std::count(columns.begin(), columns.end(), u',') + 1);
}

} // namespace Sql

// Where each value of an issue row is, by the column list of its SELECT.
namespace IssueColumn {
inline constexpr std::uint16_t Id = Sql::ColumnNumber(Sql::IssueColumns, u"id");
inline constexpr std::uint16_t Title = Sql::ColumnNumber(Sql::IssueColumns, u"title");
inline constexpr std::uint16_t Product = Sql::ColumnNumber(Sql::IssueColumns, u"product");
inline constexpr std::uint16_t Component = Sql::ColumnNumber(Sql::IssueColumns, u"component");
inline constexpr std::uint16_t Version = Sql::ColumnNumber(Sql::IssueColumns, u"version");
inline constexpr std::uint16_t Platform = Sql::ColumnNumber(Sql::IssueColumns, u"platform");
inline constexpr std::uint16_t Status = Sql::ColumnNumber(Sql::IssueColumns, u"status");
inline constexpr std::uint16_t Importance = Sql::ColumnNumber(Sql::IssueColumns, u"importance");
inline constexpr std::uint16_t Milestone = Sql::ColumnNumber(Sql::IssueColumns, u"milestone");
inline constexpr std::uint16_t ReporterId = Sql::ColumnNumber(Sql::IssueColumns, u"reporter_id");
inline constexpr std::uint16_t ResolverId = Sql::ColumnNumber(Sql::IssueColumns, u"resolver_id");
inline constexpr std::uint16_t ConfirmerId = Sql::ColumnNumber(Sql::IssueColumns, u"confirmer_id");
inline constexpr std::uint16_t Dependencies = Sql::ColumnNumber(Sql::IssueColumns, u"dependencies");
inline constexpr std::uint16_t Distribution = Sql::ColumnNumber(Sql::IssueColumns, u"distribution");
inline constexpr std::uint16_t Modified = Sql::ColumnNumber(Sql::IssueColumns, u"modified");
// The numbers above, which together must cover the list.
inline constexpr std::uint16_t All[] = {Id,         Title,       Product,      Component,    Version,
                                        Platform,   Status,      Importance,   Milestone,    ReporterId,
                                        ResolverId, ConfirmerId, Dependencies, Distribution, Modified};
} // namespace IssueColumn
static_assert(std::size(IssueColumn::All) == Sql::ColumnCount(Sql::IssueColumns));
static_assert(std::ranges::find(IssueColumn::All, 0) == std::end(IssueColumn::All));
