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

using SqlKind::Hex;
using SqlKind::Number;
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
inline constexpr SqlStatement<Table, SqlKind::Clause, Number> SearchIssues{
    u"SELECT " QUILLET_ISSUE_COLUMNS u" FROM `%s` %s ORDER BY `id` DESC LIMIT %u;"};
#undef QUILLET_ISSUE_COLUMNS
inline constexpr SqlStatement<Table, Number> SelectBlocks{
    u"SELECT `id` FROM `%s` WHERE CONCAT(' ', `dependencies`, ' ') LIKE '%% %u %%' ORDER BY `id`;"};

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

// IssueNote
// A content is selected as its bytes: the server turns the stored digits back
// into bytes (the whole pairs only), so half as much crosses the wire and sits in
// the driver library; digits that are not hex make the column NULL.
inline constexpr SqlStatement<Table, Number> SelectNotes{
    u"SELECT `id`, `author_id`, `notesize`, `modified`, "
    u"UNHEX(LEFT(UNCOMPRESS(`content`), UNCOMPRESSED_LENGTH(`content`) DIV 2 * 2)) FROM `%s` "
    u"WHERE `issue_id` = %u ORDER BY `modified`;"};
// Issue, author, size and the note's bytes.
using NoteValues = SqlKinds<Table, Number, Number, Number, Hex>;
inline constexpr SqlStatementOf<NoteValues> InsertNote{
    u"INSERT INTO `%s` VALUES (DEFAULT, %u, %u, %u, NOW(), COMPRESS('%s'));"};
inline constexpr SqlStatementOf<NoteValues> FindNote{
    u"SELECT `id` FROM `%s` WHERE `issue_id` = %u AND `author_id` = %u AND `notesize` = %u "
    u"AND `content` = COMPRESS('%s') AND `modified` >= NOW() - INTERVAL 10 MINUTE ORDER BY `id` DESC LIMIT 1;"};

// IssueFile
inline constexpr SqlStatement<Table, Number> SelectFiles{
    u"SELECT `id`, `author_id`, `filename`, `filesize`, `modified`, "
    u"UNHEX(LEFT(UNCOMPRESS(`content`), UNCOMPRESSED_LENGTH(`content`) DIV 2 * 2)) FROM `%s` "
    u"WHERE `issue_id` = %u ORDER BY `modified`;"};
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
