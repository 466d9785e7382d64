#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <variant>

// Statements are format texts whose placeholders each take one argument of a
// declared kind: %u an unsigned number, %s by where it stands: `%s` and @%sID a
// table's name, '%s' a text (escaped here) or hex digits, '%%%s%%' a LIKE
// pattern (escaped here), a %s between spaces a clause made of statements, and in
// a connection string =%s; a setting and {%s} a driver's name; %% is one percent
// sign. A statement whose placeholders do not fit its kinds does not compile, nor
// does a call with an argument missing, left over or of another kind.

// The compile-time checks call these on a fault; they are never defined, so the
// compiler names the fault in its error.
namespace SqlFormatFault {
void PlaceholderWithoutArgument();
void ArgumentWithoutPlaceholder();
void ArgumentOfAnotherKind();
void UnknownPlaceholder();
void TableNameWithAnotherCharacter();
} // namespace SqlFormatFault

// A table's name: a constant of ASCII letters, digits and underscores, so that no
// text from outside ever becomes one.
class SqlIdentifier {
public:
    template <std::size_t N>
    consteval SqlIdentifier(const char16_t (&name)[N]) : m_name(name, N - 1)
    {
        for (const char16_t c : m_name) {
            if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_'))
                SqlFormatFault::TableNameWithAnotherCharacter();
        }
    }
    QStringView Name() const { return m_name; }

private:
    std::u16string_view m_name;
};

// An unsigned number of 32 bits at most, written in decimal; not a truth value or a character.
template <class T>
concept SqlUnsignedNumber = std::unsigned_integral<T> && sizeof(T) <= sizeof(quint32) && !std::same_as<T, bool> &&
                            !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

struct SqlNumber {
    template <SqlUnsignedNumber T>
    constexpr SqlNumber(T number) : value(number)
    {}
    quint32 value;
};

// Bytes to be written into a statement as upper-case hexadecimal digits, two per
// byte, without an intermediate digit text.
struct HexDigits {
    const QByteArray& bytes;
};

template <class... Kinds>
class SqlStatement;

// Conditions made of formatted statements only, one after another with a space
// between them (a search's WHERE clause).
class SqlClause {
public:
    template <class... Kinds>
    void Append(const SqlStatement<Kinds...>& part, typename Kinds::Argument... arguments);
    bool IsEmpty() const { return m_text.isEmpty(); }
    const QString& Text() const { return m_text; }

private:
    QString m_text;
};

// What a placeholder's place in the text says its argument is.
enum class SqlPlace { TableName, Quoted, Pattern, Clause, Setting, Braced, Number };

// The values as the formatter writes them: as they are, escaped for a literal or
// a pattern, braced for a connection string.
namespace SqlValue {
struct Verbatim {
    QStringView text;
};
struct Literal {
    QStringView text;
};
struct Pattern {
    QStringView text;
};
struct Setting {
    QStringView text;
};
struct Braced {
    QStringView text;
};
using Any = std::variant<Verbatim, Literal, Pattern, Setting, Braced, SqlNumber, HexDigits>;
} // namespace SqlValue

// The kinds of arguments: the type a caller passes, the place it fits, and what is written.
namespace SqlKind {
// A text, written as Written says.
template <SqlPlace place, class Written>
struct TextKind {
    using Argument = QStringView;
    static constexpr SqlPlace Place = place;
    static SqlValue::Any Value(QStringView text) { return Written{text}; }
};
using Text = TextKind<SqlPlace::Quoted, SqlValue::Literal>;
using Pattern = TextKind<SqlPlace::Pattern, SqlValue::Pattern>;
// A value of a connection string, braced when it holds ';', '{' or '}'.
using Setting = TextKind<SqlPlace::Setting, SqlValue::Setting>;
// A value already between braces in a connection string (the driver's name).
using Braced = TextKind<SqlPlace::Braced, SqlValue::Braced>;

struct Table {
    using Argument = SqlIdentifier;
    static constexpr SqlPlace Place = SqlPlace::TableName;
    static SqlValue::Any Value(SqlIdentifier name) { return SqlValue::Verbatim{name.Name()}; }
};
struct Number {
    using Argument = SqlNumber;
    static constexpr SqlPlace Place = SqlPlace::Number;
    static SqlValue::Any Value(SqlNumber number) { return number; }
};
struct Hex {
    using Argument = HexDigits;
    static constexpr SqlPlace Place = SqlPlace::Quoted;
    static SqlValue::Any Value(HexDigits digits) { return digits; }
};
struct Clause {
    using Argument = const SqlClause&;
    static constexpr SqlPlace Place = SqlPlace::Clause;
    static SqlValue::Any Value(const SqlClause& clause) { return SqlValue::Verbatim{clause.Text()}; }
};
} // namespace SqlKind

namespace SqlFormatCheck {

consteval bool Between(std::u16string_view text, std::size_t placeholder, std::u16string_view before,
                       std::u16string_view after)
{
    return placeholder >= before.size() && text.substr(placeholder - before.size(), before.size()) == before &&
           text.substr(placeholder + 2, after.size()) == after;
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
    if (Between(text, placeholder, u" ", u" "))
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

// Fills a statement's placeholders in order; no text is formatted unchecked.
class SqlFormatter {
    template <class... Kinds>
    friend QString FormatSQL(const SqlStatement<Kinds...>& statement, typename Kinds::Argument... arguments);
    // The result is allocated once at its final length, since statements may carry whole notes.
    static QString Format(std::u16string_view text, std::initializer_list<SqlValue::Any> values);
};

template <class... Kinds>
QString FormatSQL(const SqlStatement<Kinds...>& statement, typename Kinds::Argument... arguments)
{
    return SqlFormatter::Format(statement.Text(), {Kinds::Value(arguments)...});
}

template <class... Kinds>
void SqlClause::Append(const SqlStatement<Kinds...>& part, typename Kinds::Argument... arguments)
{
    if (!m_text.isEmpty())
        m_text += u' ';
    m_text += FormatSQL(part, arguments...);
}
