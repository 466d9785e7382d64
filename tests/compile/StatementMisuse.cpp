// Statements that must not compile, one per case (QUILLET_MISUSE names it); without
// a case, the statement that fits its kinds, which must compile. Built by the
// statement_misuse tests (tests/CMakeLists.txt), never linked.
#include "db/SqlFormat.h"

#if defined(QUILLET_MISUSE_TEXT_FOR_NUMBER)
// The second `%s` stands in quotes, a text's place, but is declared a Number.
[[maybe_unused]] constexpr SqlStatement<SqlKind::Table, SqlKind::Number> Statement{
    u"SELECT `id` FROM `%s` WHERE `title` = '%s';"};
#elif defined(QUILLET_MISUSE_TEXT_AS_TABLE)
// Backticks mark a table's place, and Text is declared for it.
[[maybe_unused]] constexpr SqlStatement<SqlKind::Text, SqlKind::Text> Statement{
    u"SELECT `id` FROM `%s` WHERE `title` = '%s';"};
#elif defined(QUILLET_MISUSE_TEXT_AS_PATTERN)
// `%%` is a literal percent sign, so this is a LIKE pattern and needs the kind Pattern.
[[maybe_unused]] constexpr SqlStatement<SqlKind::Table, SqlKind::Text> Statement{
    u"SELECT `id` FROM `%s` WHERE `title` LIKE '%%%s%%';"};
#elif defined(QUILLET_MISUSE_UNQUOTED_TEXT)
// A Text whose placeholder has no quotes around it.
[[maybe_unused]] constexpr SqlStatement<SqlKind::Table, SqlKind::Text> Statement{
    u"SELECT `id` FROM `%s` WHERE `title` = %s;"};
#elif defined(QUILLET_MISUSE_PLACEHOLDER_WITHOUT_ARGUMENT)
// Two placeholders but one kind.
[[maybe_unused]] constexpr SqlStatement<SqlKind::Table> Statement{u"SELECT `id` FROM `%s` WHERE `title` = '%s';"};
#elif defined(QUILLET_MISUSE_ARGUMENT_WITHOUT_PLACEHOLDER)
// The third kind, Number, has no placeholder.
[[maybe_unused]] constexpr SqlStatement<SqlKind::Table, SqlKind::Text, SqlKind::Number> Statement{
    u"SELECT `id` FROM `%s` WHERE `title` = '%s';"};
#elif defined(QUILLET_MISUSE_UNKNOWN_PLACEHOLDER)
// A Number is written `%u`, as in the fitting statement below.
[[maybe_unused]] constexpr SqlStatement<SqlKind::Table, SqlKind::Number> Statement{
    u"SELECT `id` FROM `%s` WHERE `status` = %d;"};
#elif defined(QUILLET_MISUSE_PERCENT_AT_THE_END)
// The last `%` starts a placeholder that never follows.
[[maybe_unused]] constexpr SqlStatement<SqlKind::Table> Statement{u"SELECT `id` FROM `%s` WHERE 1 %"};
#elif defined(QUILLET_MISUSE_WORD_AS_TEXT)
// A Keyword stands bare, as after ORDER BY below, not in quotes.
[[maybe_unused]] constexpr SqlStatement<SqlKind::Table, SqlKind::Keyword> Statement{
    u"SELECT `id` FROM `%s` WHERE `title` = '%s';"};
#elif defined(QUILLET_MISUSE_TEXT_IN_LIST)
// The parentheses of IN take Numbers, not Text.
[[maybe_unused]] constexpr SqlStatement<SqlKind::Table, SqlKind::Text> Statement{
    u"SELECT `id` FROM `%s` WHERE `id` IN (%s);"};
#elif defined(QUILLET_MISUSE_LIST_AS_CLAUSE)
// Numbers without the parentheses around them.
[[maybe_unused]] constexpr SqlStatement<SqlKind::Table, SqlKind::Numbers> Statement{
    u"SELECT `id` FROM `%s` WHERE `id` IN %s;"};
#elif defined(QUILLET_MISUSE_TABLE_NAME)
// A backtick within the name would end the quoted identifier early.
[[maybe_unused]] constexpr SqlIdentifier Table{u"Issue`Data"};
#else
// The counterpart to the cases above: were this refused too, their failing to compile would prove
// nothing.
[[maybe_unused]] constexpr SqlStatement<SqlKind::Table, SqlKind::Text, SqlKind::Pattern, SqlKind::Number> Statement{
    u"SELECT `id` FROM `%s` WHERE `title` = '%s' AND `product` LIKE '%%%s%%' AND `status` = %u;"};
[[maybe_unused]] constexpr SqlIdentifier Table{u"Issue_Data2"};
[[maybe_unused]] constexpr SqlStatement<SqlKind::Table, SqlKind::Numbers, SqlKind::Table, SqlKind::Keyword> Ordered{
    u"SELECT `id` FROM `%s` WHERE `id` IN (%s) ORDER BY `%s` %s"};
#endif
