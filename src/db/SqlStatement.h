#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Statements are format texts whose placeholders each take one argument of a
// declared kind: %u an unsigned number, %s by where it stands: `%s` and @%sID a
// table's or column's name, '%s' a text or hex digits, '%%%s%%' a LIKE pattern,
// (%s) a list of numbers, a %s after a space (and before a space, a comma, a
// semicolon or the end) a clause made of statements, and in a connection string
// =%s; a setting and {%s} a driver's name; %% is one percent sign. A statement whose placeholders
// do not fit its kinds does not compile; the kinds and FormatSQL, which escapes
// texts and patterns itself, are in db/SqlFormat.h.

// The compile-time checks call these on a fault; they are never defined, so the
// compiler names the fault in its error.
namespace SqlFormatFault {
void PlaceholderWithoutArgument();
void ArgumentWithoutPlaceholder();
void ArgumentOfAnotherKind();
void UnknownPlaceholder();
void TableNameWithAnotherCharacter();
} // namespace SqlFormatFault

// What a placeholder's place in the text says its argument is.
enum class SqlPlace { TableName, Quoted, Pattern, NumberList, Clause, Setting, Braced, Number };

namespace SqlFormatCheck {

consteval bool Between(std::u16string_view text, std::size_t placeholder, std::u16string_view before,
                       std::u16string_view after)
{
    return placeholder >= before.size() && text.substr(placeholder - before.size(), before.size()) == before &&
           text.substr(placeholder + 2, after.size()) == after;
}

// Whether a clause may end before index next: at a space, a comma, a semicolon or the end.
consteval bool EndsClause(std::u16string_view text, std::size_t next)
{
    return next == text.size() || text[next] == u' ' || text[next] == u',' || text[next] == u';';
}

// The place of the %s or %u at index placeholder.
consteval SqlPlace PlaceOf(std::u16string_view text, std::size_t placeholder)
{
    if (text[placeholder + 1] == u'u')
        return SqlPlace::Number;
    if (Between(text, placeholder, u"`", u"`") || Between(text, placeholder, u"@", u"ID"))
        return SqlPlace::TableName;
    if (Between(text, placeholder, u"'%%", u"%%'"))
        return SqlPlace::Pattern;
    if (Between(text, placeholder, u"'", u"'"))
        return SqlPlace::Quoted;
    if (Between(text, placeholder, u"(", u")"))
        return SqlPlace::NumberList;
    if (Between(text, placeholder, u" ", u"") && EndsClause(text, placeholder + 2))
        return SqlPlace::Clause;
    if (Between(text, placeholder, u"=", u";"))
        return SqlPlace::Setting;
    if (Between(text, placeholder, u"{", u"}"))
        return SqlPlace::Braced;
    SqlFormatFault::UnknownPlaceholder();
    return SqlPlace::Number;
}

template <std::size_t Count>
consteval void CheckPlaceholders(std::u16string_view text, const std::array<SqlPlace, Count>& places)
{
    std::size_t next = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'%')
            continue;
        if (i + 1 == text.size() || (text[i + 1] != u'%' && text[i + 1] != u's' && text[i + 1] != u'u'))
            SqlFormatFault::UnknownPlaceholder();
        if (text[i + 1] != u'%') {
            if (next == Count)
                SqlFormatFault::PlaceholderWithoutArgument();
            else if (places[next] != PlaceOf(text, i))
                SqlFormatFault::ArgumentOfAnotherKind();
            ++next;
        }
        ++i;
    }
    if (next != Count)
        SqlFormatFault::ArgumentWithoutPlaceholder();
}

} // namespace SqlFormatCheck

// A statement's text with the kinds of its arguments, checked against each other when it is declared.
template <class... Kinds>
class SqlStatement {
public:
    template <std::size_t N>
    consteval SqlStatement(const char16_t (&text)[N]) : m_text(text, N - 1)
    {
        SqlFormatCheck::CheckPlaceholders(m_text, std::array<SqlPlace, sizeof...(Kinds)>{Kinds::Place...});
    }
    // The text, followed by a terminating zero.
    constexpr std::u16string_view Text() const { return m_text; }

private:
    std::u16string_view m_text;
};

// Lists of kinds joined into one statement type, for statements that share runs of values.
template <class... Kinds>
struct SqlKinds {};

namespace SqlFormatCheck {
template <class... Lists>
struct Join;
template <class... Kinds>
struct Join<SqlKinds<Kinds...>> {
    using Statement = SqlStatement<Kinds...>;
};
template <class... First, class... Second, class... Rest>
struct Join<SqlKinds<First...>, SqlKinds<Second...>, Rest...> : Join<SqlKinds<First..., Second...>, Rest...> {};
} // namespace SqlFormatCheck

template <class... Lists>
using SqlStatementOf = typename SqlFormatCheck::Join<Lists...>::Statement;
