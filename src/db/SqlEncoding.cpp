#include "db/SqlEncoding.h"

#include <array>
#include <cstring>

namespace {

constexpr char16_t HexTable[] = u"0123456789ABCDEF";

// Value of a digit unit: its position in the table (the terminator's for a zero
// unit), 255 for anything else.
constexpr std::array<uchar, 128> MakeDigitValues()
{
    std::array<uchar, 128> values{};
    for (auto& value : values)
        value = 255;
    for (uchar i = 0; i < 16; ++i)
        values[HexTable[i]] = i;
    values[0] = 16;
    return values;
}

constexpr std::array<uchar, 128> DigitValues = MakeDigitValues();

inline uchar DigitValue(char16_t unit)
{
    return unit < 128 ? DigitValues[unit] : 255;
}

// Pairs of digits for every byte value, so encoding writes one 32-bit word per byte.
struct DigitPairs {
    std::array<char16_t, 512> units;
    DigitPairs()
    {
        for (int b = 0; b < 256; ++b) {
            units[2 * b] = HexTable[b >> 4];
            units[2 * b + 1] = HexTable[b & 15];
        }
    }
};

} // namespace

QString EscapeSQLString(QStringView text)
{
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == u'\\' || c == u'\'' || c == u'"')
            escaped.append(u'\\');
        escaped.append(c);
    }
    return escaped;
}

// A pattern is unescaped twice, first as a string literal, then by LIKE, so a
// backslash becomes four. The server keeps \% and \_ as they are in a literal.
QString EscapeSQLLike(QStringView text)
{
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == u'\\')
            escaped.append(u"\\\\\\");
        else if (c == u'\'' || c == u'"' || c == u'%' || c == u'_')
            escaped.append(u'\\');
        escaped.append(c);
    }
    return escaped;
}

void WriteHexDigits(const uchar* bytes, qsizetype count, char16_t* digits)
{
    static const DigitPairs pairs;
    for (qsizetype i = 0; i < count; ++i)
        std::memcpy(digits + 2 * i, &pairs.units[2 * bytes[i]], 2 * sizeof(char16_t));
}

void ReadHexDigits(const char16_t* digits, qsizetype count, uchar* bytes)
{
    for (qsizetype i = 0; i < count; ++i)
        bytes[i] = static_cast<uchar>(DigitValue(digits[2 * i]) * 16 + DigitValue(digits[2 * i + 1]));
}

bool BinaryToHex(const QByteArray* input, QByteArray* output)
{
    if (!input || !output)
        return false;
    const qsizetype n = input->size();
    if (n == 0) {
        *output = QByteArray();
        return true;
    }
    QByteArray text(4 * n + 2, '\0');
    WriteHexDigits(reinterpret_cast<const uchar*>(input->constData()), n, reinterpret_cast<char16_t*>(text.data()));
    text.truncate(4 * n);
    *output = std::move(text);
    return true;
}

bool HexToBinary(const QByteArray* input, QByteArray* output)
{
    if (!input || !output)
        return false;
    const qsizetype n = input->size() / 4;
    if (input->isEmpty()) {
        *output = QByteArray();
        return true;
    }
    QByteArray bytes(n, '\0');
    // The block's bytes need not be aligned for char16_t, so each unit is loaded by memcpy.
    const char* units = input->constData();
    uchar* out = reinterpret_cast<uchar*>(bytes.data());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t pair[2];
        std::memcpy(pair, units + 4 * i, sizeof pair);
        out[i] = static_cast<uchar>(DigitValue(pair[0]) * 16 + DigitValue(pair[1]));
    }
    *output = std::move(bytes);
    return true;
}
