#pragma once

// Every SQL text the client sends. The first %s of a statement is its table's
// name (TableName); %s are filled with encoded texts, %u with unsigned numbers,
// %% stands for one percent sign (see FormatSQL).
namespace Sql {

// Session set-up right after connecting: every literal the client builds relies
// on backslash escapes, so a server-wide NO_BACKSLASH_ESCAPES is switched off.
inline constexpr char16_t AllowBackslashEscapes[] =
    u"SET SESSION sql_mode = TRIM(BOTH ',' FROM REPLACE(CONCAT(',', @@SESSION.sql_mode, ','), "
    u"',NO_BACKSLASH_ESCAPES,', ','));";
inline constexpr char16_t SelectMaxAllowedPacket[] = u"SELECT @@max_allowed_packet;";

// Read-backs on the connection that made the write.
inline constexpr char16_t SelectLastInsertId[] = u"SELECT @%sID := LAST_INSERT_ID();";
inline constexpr char16_t SelectModified[] = u"SELECT `modified` FROM `%s` WHERE `id` = %u;";

// IssueUser
inline constexpr char16_t SelectUsers[] =
    u"SELECT `id`, `fullname`, `emailaddr`, `notification` FROM `%s` ORDER BY `fullname`;";
inline constexpr char16_t InsertUser[] = u"INSERT INTO `%s` VALUES (DEFAULT, '%s', '%s', %u);";
inline constexpr char16_t UpdateUser[] =
    u"UPDATE `%s` SET `fullname` = '%s', `emailaddr` = '%s', `notification` = %u WHERE `id` = %u;";
inline constexpr char16_t SelectUserByName[] =
    u"SELECT `id`, `emailaddr`, `notification` FROM `%s` WHERE `fullname` = '%s';";

// IssueData
inline constexpr char16_t SelectIssues[] =
    u"SELECT `id`, `title`, `product`, `component`, `version`, `platform`, `status`, `importance`, "
    u"`milestone`, `reporter_id`, `resolver_id`, `confirmer_id`, `dependencies`, `distribution`, "
    u"`modified` FROM `%s` ORDER BY `id` DESC LIMIT %u;";
inline constexpr char16_t InsertIssue[] =
    u"INSERT INTO `%s` VALUES (DEFAULT, '%s', '%s', '%s', '%s', '%s', %u, %u, '%s', %u, %u, %u, "
    u"'%s', '%s', NOW());";
inline constexpr char16_t UpdateIssue[] =
    u"UPDATE `%s` SET `title` = '%s', `product` = '%s', `component` = '%s', `version` = '%s', "
    u"`platform` = '%s', `status` = %u, `importance` = %u, `milestone` = '%s', `reporter_id` = %u, "
    u"`resolver_id` = %u, `confirmer_id` = %u, `dependencies` = '%s', `distribution` = '%s', "
    u"`modified` = NOW() WHERE `id` = %u;";
inline constexpr char16_t SearchIssues[] =
    u"SELECT `id`, `title`, `product`, `component`, `version`, `platform`, `status`, `importance`, "
    u"`milestone`, `reporter_id`, `resolver_id`, `confirmer_id`, `dependencies`, `distribution`, "
    u"`modified` FROM `%s` %s ORDER BY `id` DESC LIMIT %u;";
inline constexpr char16_t SelectBlocks[] =
    u"SELECT `id` FROM `%s` WHERE CONCAT(' ', `dependencies`, ' ') LIKE '%% %u %%' ORDER BY `id`;";

// Search clause fragments: the first condition, then each further one.
struct SearchFragment {
    const char16_t* first;
    const char16_t* further;
};
inline constexpr SearchFragment SearchTitle{u"WHERE `title` LIKE '%%%s%%'", u"AND `title` LIKE '%%%s%%'"};
inline constexpr SearchFragment SearchProduct{u"WHERE `product` LIKE '%%%s%%'", u"AND `product` LIKE '%%%s%%'"};
inline constexpr SearchFragment SearchComponent{u"WHERE `component` LIKE '%%%s%%'",
                                                u"AND `component` LIKE '%%%s%%'"};
inline constexpr SearchFragment SearchVersion{u"WHERE `version` LIKE '%%%s%%'", u"AND `version` LIKE '%%%s%%'"};
inline constexpr SearchFragment SearchPlatform{u"WHERE `platform` LIKE '%%%s%%'",
                                               u"AND `platform` LIKE '%%%s%%'"};
inline constexpr SearchFragment SearchStatus{u"WHERE `status` = %u", u"AND `status` = %u"};
inline constexpr SearchFragment SearchImportance{u"WHERE `importance` = %u", u"AND `importance` = %u"};
inline constexpr SearchFragment SearchMilestone{u"WHERE `milestone` LIKE '%%%s%%'",
                                                u"AND `milestone` LIKE '%%%s%%'"};
inline constexpr SearchFragment SearchReporter{u"WHERE `reporter_id` = %u", u"AND `reporter_id` = %u"};
inline constexpr SearchFragment SearchResolver{u"WHERE `resolver_id` = %u", u"AND `resolver_id` = %u"};
inline constexpr SearchFragment SearchConfirmer{u"WHERE `confirmer_id` = %u", u"AND `confirmer_id` = %u"};
inline constexpr SearchFragment SearchDependencies{u"WHERE `dependencies` LIKE '%%%s%%'",
                                                   u"AND `dependencies` LIKE '%%%s%%'"};
inline constexpr SearchFragment SearchDistribution{u"WHERE `distribution` LIKE '%%%s%%'",
                                                   u"AND `distribution` LIKE '%%%s%%'"};

// IssueNote
inline constexpr char16_t SelectNotes[] =
    u"SELECT `id`, `author_id`, `notesize`, `modified`, UNCOMPRESS(`content`) FROM `%s` "
    u"WHERE `issue_id` = %u ORDER BY `modified`;";
inline constexpr char16_t InsertNote[] = u"INSERT INTO `%s` VALUES (DEFAULT, %u, %u, %u, NOW(), COMPRESS('%s'));";

// IssueFile
inline constexpr char16_t SelectFiles[] =
    u"SELECT `id`, `author_id`, `filename`, `filesize`, `modified`, UNCOMPRESS(`content`) FROM `%s` "
    u"WHERE `issue_id` = %u ORDER BY `modified`;";
inline constexpr char16_t InsertFile[] =
    u"INSERT INTO `%s` VALUES (DEFAULT, %u, %u, '%s', %u, NOW(), COMPRESS('%s'));";
inline constexpr char16_t DeleteFile[] = u"DELETE FROM `%s` WHERE `id` = %u;";
// Takes back a cancelled store: the row its connection inserted, if the insert got through.
inline constexpr char16_t DeleteLastInserted[] = u"DELETE FROM `%s` WHERE `id` = LAST_INSERT_ID();";

} // namespace Sql

// Connection-string forms by database type ("dbtype"); each %s is a setting.
namespace ConnectionStringForm {
inline constexpr char16_t DBase[] = u"Driver={Microsoft dBASE Driver (*.dbf)};DriverID=277;Dbq=%s;";
inline constexpr char16_t Excel[] = u"Driver={Microsoft Excel Driver (*.xls)};DriverId=790;Dbq=%s;";
inline constexpr char16_t Text[] = u"Driver={Microsoft Text Driver (*.txt; *.csv)};Dbq=%s;Extensions=asc,csv,tab,txt;";
inline constexpr char16_t FoxPro[] = u"Driver={Microsoft Visual Foxpro Driver};UID=%s;SourceType=DBF;SourceDB=%s;Exclusive=No";
inline constexpr char16_t Access[] = u"Driver={Microsoft Access Driver (*.mdb)};Dbq=%s;Uid=%s;Pwd=%s;";
inline constexpr char16_t SqlServer[] = u"Driver={SQL Server};Server=%s;Database=%s;Uid=%s;Pwd=%s;";
inline constexpr char16_t Oracle[] = u"Driver={Oracle ODBC Driver};Dbq=%s;Uid=%s;Pwd=%s;";
// The driver name is the installed one; the driver's own CONN_TIMEOUT bounds the
// attempt, since it ignores the login-timeout attribute.
inline constexpr char16_t MySql[] = u"Driver={%s};Server=%s;Port=%s;Database=%s;Uid=%s;Pwd=%s;CONN_TIMEOUT=%u;";
}
