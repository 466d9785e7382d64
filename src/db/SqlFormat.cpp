/*
 * Builds SQL text from a format with %s and %u placeholders. Expand walks the format twice with
 * different sinks, first adding up the length and then writing into a string of exactly that size.
 * LengthOf and Write must therefore agree for each kind of argument. Arguments are inserted as
 * they are, so text meant for a literal has to be escaped beforehand.
 */
#include "db/SqlFormat.h"

#include "db/HexCodec.h"
#include "db/SqlEncoding.h"

#include <charconv>
#include <iterator>
#include <string>

namespace {

// Joins several lambdas into one visitor; std::visit then picks the one that fits the argument's
// type.
template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
// Clang 14 does not deduce an aggregate's arguments by itself.
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

// Ten characters hold the largest quint32, 4294967295. There is no terminator; length marks the
// end.
struct DecimalText {
    char digits[10];
    qsizetype length;
};

DecimalText ToDecimal(quint32 value)
{
    DecimalText text{};
    text.length = std::to_chars(text.digits, text.digits + std::size(text.digits), value).ptr - text.digits;
    return text;
}

qsizetype LengthOf(const SqlArgument& argument)
{
    return std::visit(Overloaded{
                          [](QStringView text) { return text.size(); },
                          [](quint32 number) { return ToDecimal(number).length; },
                          [](HexDigits hex) { return 2 * hex.bytes.size(); },
                      },
                      argument);
}

// Returns the position behind the last unit written, where the next piece goes.
char16_t* Write(const SqlArgument& argument, char16_t* out)
{
    return std::visit(Overloaded{
                          [out](QStringView text) {
                              std::copy(text.utf16(), text.utf16() + text.size(), out);
                              return out + text.size();
                          },
                          [out](quint32 number) {
                              const DecimalText text = ToDecimal(number);
                              // The copy widens each char to a UTF-16 unit.
                              return std::copy(text.digits, text.digits + text.length, out);
                          },
                          [out](HexDigits hex) {
                              WriteHexDigits(reinterpret_cast<const uchar*>(hex.bytes.constData()), hex.bytes.size(),
                                             out);
                              return out + 2 * hex.bytes.size();
                          },
                      },
                      argument);
}

// Walks the format, handing each literal run and each placeholder's argument to
// the sink; used once to measure and once to write.
template <class LiteralSink, class ArgumentSink>
void Expand(const char16_t* format, std::initializer_list<SqlArgument> arguments, LiteralSink literal,
            ArgumentSink argument)
{
    auto next = arguments.begin();
    const char16_t* run = format;
    const char16_t* p = format;
    for (; *p; ++p) {
        if (*p != u'%')
            continue;
        literal(run, p);
        run = p;
        // Reading p[1] is within the string, because *p is not the terminator.
        const char16_t kind = p[1];
        if (!kind)
            break; // a lone '%' at the end stays as it is
        // The argument's own type decides how it is written; the letters s and u are treated
        // alike. A placeholder without an argument left, or with another letter, yields nothing,
        // and surplus arguments are ignored.
        if (kind == u'%')
            literal(p, p + 1);
        else if ((kind == u's' || kind == u'u') && next != arguments.end())
            argument(*next++);
        // Steps over the letter, so "%%s" gives "%s" and its s is not taken for a placeholder.
        ++p;
        run = p + 1;
    }
    // Writes what follows the last placeholder, or the lone '%'; the run is empty when the format
    // ends with a placeholder.
    literal(run, run + std::char_traits<char16_t>::length(run));
}

} // namespace

QString FormatSQL(const char16_t* format, std::initializer_list<SqlArgument> arguments)
{
    // For "a=%u" with 42 the first pass counts 2 + 2 = 4 units, and the second writes "a=42".
    qsizetype length = 0;
    Expand(
        format, arguments, [&](const char16_t* begin, const char16_t* end) { length += end - begin; },
        [&](const SqlArgument& value) { length += LengthOf(value); });

    QString statement(length, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(statement.data());
    Expand(
        format, arguments, [&](const char16_t* begin, const char16_t* end) { out = std::copy(begin, end, out); },
        [&](const SqlArgument& value) { out = Write(value, out); });
    return statement;
}
