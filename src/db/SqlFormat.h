#pragma once

#include "db/SqlStatement.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <variant>

// The arguments of statements (db/SqlStatement.h) by kind, and FormatSQL, which
// fills them in; a call with an argument missing, left over or of another kind
// does not compile.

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

// Conditions made of formatted statements only, one after another with a space
// between them (a search's WHERE clause).
class SqlClause {
public:
    template <class... Kinds>
    void Append(const SqlStatement<Kinds...>& part, typename Kinds::Argument... arguments);
    // A clause of the one part.
    template <class... Kinds>
    static SqlClause Of(const SqlStatement<Kinds...>& part, typename Kinds::Argument... arguments)
    {
        SqlClause clause;
        clause.Append(part, arguments...);
        return clause;
    }
    bool IsEmpty() const { return m_text.isEmpty(); }
    const QString& Text() const { return m_text; }

private:
    QString m_text;
};

// The values as the formatter writes them: as they are, escaped for a literal or
// a pattern, between the braces of a connection string.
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
struct Braced {
    QStringView text;
};
// Numbers in decimal with ", " between them.
struct NumberList {
    std::span<const quint32> numbers;
};
using Any = std::variant<Verbatim, Literal, Pattern, Braced, SqlNumber, HexDigits, NumberList>;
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
// A value of a connection string, as it is: the connector refuses settings that hold its
// syntax and braces the password itself.
using Setting = TextKind<SqlPlace::Setting, SqlValue::Verbatim>;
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
struct Numbers {
    using Argument = std::span<const quint32>;
    static constexpr SqlPlace Place = SqlPlace::NumberList;
    static SqlValue::Any Value(std::span<const quint32> numbers) { return SqlValue::NumberList{numbers}; }
};
struct Clause {
    using Argument = const SqlClause&;
    static constexpr SqlPlace Place = SqlPlace::Clause;
    static SqlValue::Any Value(const SqlClause& clause) { return SqlValue::Verbatim{clause.Text()}; }
};
// A statement without arguments where a clause stands (a word such as ASC).
struct Keyword {
    using Argument = const SqlStatement<>&;
    static constexpr SqlPlace Place = SqlPlace::Clause;
    static SqlValue::Any Value(const SqlStatement<>& word)
    {
        return SqlValue::Verbatim{QStringView(word.Text().data(), qsizetype(word.Text().size()))};
    }
};
} // namespace SqlKind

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
