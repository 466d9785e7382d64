/*
 * Builds a statement in two passes over the same text: the first adds up the length, the second
 * writes into a string allocated at that length. Expand drives both, each time with other sinks.
 * LengthOf and Write must agree to the unit for every kind of value, because the writers do not
 * check for the end of the buffer. A new kind in SqlValue::Any needs a case in both.
 */
#include "db/SqlFormat.h"

#include "db/HexCodec.h"
#include "db/SqlEncoding.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace {

// Joins several lambdas into one visitor whose call operator is chosen by the type held. A kind
// without a matching lambda does not compile.
template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
// Clang 14 does not deduce an aggregate's arguments by itself.
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

struct DecimalText {
    // Enough for the largest quint32, 4294967295; no terminator is stored, so length has to go
    // along.
    char digits[10];
    qsizetype length;
};

DecimalText ToDecimal(quint32 value)
{
    DecimalText text{};
    text.length = std::to_chars(text.digits, text.digits + std::size(text.digits), value).ptr - text.digits;
    return text;
}

// Inside braces a '}' is written twice.
qsizetype BracedLength(QStringView text)
{
    // "a}b" counts 3 + 1 = 4, the size of the "a}}b" that WriteBraced writes.
    return text.size() + text.count(u'}');
}

char16_t* WriteBraced(QStringView text, char16_t* out)
{
    for (const QChar c : text) {
        *out++ = c.unicode();
        if (c == u'}')
            *out++ = u'}';
    }
    return out;
}

qsizetype ListLength(std::span<const quint32> numbers)
{
    // An empty list is handled apart because size() - 1 is unsigned and would wrap. For 7, 12 and
    // 305 the separators take 2 * 2 units and the digits 1 + 2 + 3, together the 10 of "7, 12,
    // 305".
    qsizetype length = numbers.empty() ? 0 : 2 * qsizetype(numbers.size() - 1);
    for (const quint32 number : numbers)
        length += ToDecimal(number).length;
    return length;
}

char16_t* WriteDecimal(quint32 number, char16_t* out)
{
    const DecimalText text = ToDecimal(number);
    return std::copy(text.digits, text.digits + text.length, out);
}

char16_t* WriteList(std::span<const quint32> numbers, char16_t* out)
{
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i != 0) {
            *out++ = u',';
            *out++ = u' ';
        }
        out = WriteDecimal(numbers[i], out);
    }
    return out;
}

char16_t* WriteVerbatim(QStringView text, char16_t* out)
{
    return std::copy(text.utf16(), text.utf16() + text.size(), out);
}

qsizetype LengthOf(const SqlValue::Any& value)
{
    return std::visit(Overloaded{
                          [](SqlValue::Verbatim v) { return v.text.size(); },
                          [](SqlValue::Literal v) { return EscapedLength(v.text, SqlEscape::Literal); },
                          [](SqlValue::Pattern v) { return EscapedLength(v.text, SqlEscape::Pattern); },
                          [](SqlValue::Braced v) { return BracedLength(v.text); },
                          [](SqlNumber number) { return ToDecimal(number.value).length; },
                          [](HexDigits hex) { return 2 * hex.bytes.size(); },
                          [](SqlValue::NumberList list) { return ListLength(list.numbers); },
                      },
                      value);
}

char16_t* Write(const SqlValue::Any& value, char16_t* out)
{
    return std::visit(Overloaded{
                          [out](SqlValue::Verbatim v) { return WriteVerbatim(v.text, out); },
                          [out](SqlValue::Literal v) { return WriteEscaped(v.text, SqlEscape::Literal, out); },
                          [out](SqlValue::Pattern v) { return WriteEscaped(v.text, SqlEscape::Pattern, out); },
                          [out](SqlValue::Braced v) { return WriteBraced(v.text, out); },
                          [out](SqlNumber number) { return WriteDecimal(number.value, out); },
                          [out](HexDigits hex) {
                              WriteHexDigits(reinterpret_cast<const uchar*>(hex.bytes.constData()), hex.bytes.size(),
                                             out);
                              // Two digits per byte, the same sum as in LengthOf: two bytes move
                              // the end by four units.
                              return out + 2 * hex.bytes.size();
                          },
                          [out](SqlValue::NumberList list) { return WriteList(list.numbers, out); },
                      },
                      value);
}

// Walks the text, handing each literal run and each placeholder's value to the
// sink; used once to measure and once to write. The statement's declaration
// checked that every placeholder has its value.
template <class LiteralSink, class ValueSink>
void Expand(std::u16string_view text, std::initializer_list<SqlValue::Any> values, LiteralSink literal, ValueSink value)
{
    // Moves on only at a placeholder that takes a value, so the values are used in the order of
    // the text.
    auto next = values.begin();
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'%')
            continue;
        literal(text.substr(run, i - run));
        // "%%" stands for a single '%' and uses up no value. Any other unit after the '%' is not
        // examined here, since the value itself carries its kind.
        if (text[i + 1] == u'%')
            literal(text.substr(i, 1));
        else
            value(*next++);
        // Skips both units of the placeholder. In "n=%u;" the '%' is at 2, so the next run starts
        // at 4 with ";".
        run = ++i + 1;
    }
    literal(text.substr(run));
}

} // namespace

QString SqlFormatter::Format(std::u16string_view text, std::initializer_list<SqlValue::Any> values)
{
    // The values hold views and references, not copies, so the texts behind them must stay
    // unchanged until the second pass is done, or the measured length would no longer fit.
    qsizetype length = 0;
    Expand(
        text, values, [&](std::u16string_view run) { length += qsizetype(run.size()); },
        [&](const SqlValue::Any& value) { length += LengthOf(value); });

    QString statement(length, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(statement.data());
    Expand(
        text, values, [&](std::u16string_view run) { out = std::copy(run.begin(), run.end(), out); },
        [&](const SqlValue::Any& value) { out = Write(value, out); });
    return statement;
}
