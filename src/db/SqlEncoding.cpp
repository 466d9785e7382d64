#include "db/SqlEncoding.h"

#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The block's bytes need not be aligned for char16_t, so units are moved with
// memcpy (or unaligned vector loads and stores).
void EncodeScalar(const uchar* bytes, qsizetype count, char* digits)
{
    for (qsizetype i = 0; i < count; ++i) {
        const char16_t pair[2] = {HexTable[bytes[i] >> 4], HexTable[bytes[i] & 15]};
        std::memcpy(digits + 4 * i, pair, sizeof pair);
    }
}

void DecodeScalar(const char* digits, qsizetype count, uchar* bytes)
{
    for (qsizetype i = 0; i < count; ++i) {
        char16_t pair[2];
        std::memcpy(pair, digits + 4 * i, sizeof pair);
        bytes[i] = static_cast<uchar>(DigitValue(pair[0]) * 16 + DigitValue(pair[1]));
    }
}

#if defined(__SSE2__)

// 16 bytes -> 32 digit units.
inline void Encode16(const uchar* bytes, char* digits)
{
    const __m128i input = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    const __m128i nibble = _mm_set1_epi8(0x0F);
    const auto toDigit = [](__m128i value) {
        const __m128i letter = _mm_cmpgt_epi8(value, _mm_set1_epi8(9));
        return _mm_add_epi8(_mm_add_epi8(value, _mm_set1_epi8('0')),
                            _mm_and_si128(letter, _mm_set1_epi8('A' - '0' - 10)));
    };
    const __m128i high = toDigit(_mm_and_si128(_mm_srli_epi16(input, 4), nibble));
    const __m128i low = toDigit(_mm_and_si128(input, nibble));
    const __m128i first = _mm_unpacklo_epi8(high, low);
    const __m128i second = _mm_unpackhi_epi8(high, low);
    const __m128i zero = _mm_setzero_si128();
    __m128i* out = reinterpret_cast<__m128i*>(digits);
    _mm_storeu_si128(out, _mm_unpacklo_epi8(first, zero));
    _mm_storeu_si128(out + 1, _mm_unpackhi_epi8(first, zero));
    _mm_storeu_si128(out + 2, _mm_unpacklo_epi8(second, zero));
    _mm_storeu_si128(out + 3, _mm_unpackhi_epi8(second, zero));
}

// 16 units -> one byte each: the unit itself when below 256, else 255, which
// is outside the table as the unit was.
inline __m128i NarrowUnits(const char* digits)
{
    const auto low = [](const char* at) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        return _mm_and_si128(_mm_adds_epu16(units, _mm_set1_epi16(short(0xFF00))), _mm_set1_epi16(0xFF));
    };
    return _mm_packus_epi16(low(digits), low(digits + 16));
}

// Digit values of 16 narrowed units by the table rule (255 outside it, 16 for zero).
inline __m128i DigitValues16(__m128i units)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i decimal = _mm_sub_epi8(units, _mm_set1_epi8('0'));
    const __m128i letter = _mm_sub_epi8(units, _mm_set1_epi8('A'));
    // Unsigned "at most": the saturating difference is zero.
    const __m128i isDecimal = _mm_cmpeq_epi8(_mm_subs_epu8(decimal, _mm_set1_epi8(9)), zero);
    const __m128i isLetter = _mm_cmpeq_epi8(_mm_subs_epu8(letter, _mm_set1_epi8(5)), zero);
    const __m128i isZero = _mm_cmpeq_epi8(units, zero);
    __m128i value = _mm_set1_epi8(char(255));
    value = _mm_or_si128(_mm_and_si128(isDecimal, decimal), _mm_andnot_si128(isDecimal, value));
    value = _mm_or_si128(_mm_and_si128(isLetter, _mm_add_epi8(letter, _mm_set1_epi8(10))),
                         _mm_andnot_si128(isLetter, value));
    return _mm_or_si128(_mm_and_si128(isZero, _mm_set1_epi8(16)), _mm_andnot_si128(isZero, value));
}

// Pairs of digit values (high first) -> (high * 16 + low) modulo 256, one per 16-bit lane.
inline __m128i CombinePairs(__m128i values)
{
    const __m128i high = _mm_and_si128(values, _mm_set1_epi16(0xFF));
    const __m128i low = _mm_srli_epi16(values, 8);
    return _mm_and_si128(_mm_add_epi16(_mm_slli_epi16(high, 4), low), _mm_set1_epi16(0xFF));
}

// 32 digit units -> 16 bytes.
inline void Decode16(const char* digits, uchar* bytes)
{
    const __m128i first = CombinePairs(DigitValues16(NarrowUnits(digits)));
    const __m128i second = CombinePairs(DigitValues16(NarrowUnits(digits + 32)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes), _mm_packus_epi16(first, second));
}

#endif

void Encode(const uchar* bytes, qsizetype count, char* digits)
{
    qsizetype done = 0;
#if defined(__SSE2__)
    for (; done + 16 <= count; done += 16)
        Encode16(bytes + done, digits + 4 * done);
#endif
    EncodeScalar(bytes + done, count - done, digits + 4 * done);
}

void Decode(const char* digits, qsizetype count, uchar* bytes)
{
    qsizetype done = 0;
#if defined(__SSE2__)
    for (; done + 16 <= count; done += 16)
        Decode16(digits + 4 * done, bytes + done);
#endif
    DecodeScalar(digits + 4 * done, count - done, bytes + done);
}

// Room for size bytes in the output block, uninitialised. Its own memory is
// reused when it is large enough (a caller converting one block after another
// pays for the allocation once); shared or small blocks get new memory.
char* PrepareOutput(QByteArray& block, qsizetype size)
{
    if (block.isDetached() && block.capacity() >= size)
        block.resize(size);
    else
        block = QByteArray(size, Qt::Uninitialized);
    return block.data();
}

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
    Encode(bytes, count, reinterpret_cast<char*>(digits));
}

void ReadHexDigits(const char* digits, qsizetype count, uchar* bytes)
{
    for (qsizetype i = 0; i < count; ++i)
        bytes[i] = static_cast<uchar>(DigitValue(static_cast<uchar>(digits[2 * i])) * 16 +
                                      DigitValue(static_cast<uchar>(digits[2 * i + 1])));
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
    // Every unit is written, so the block is not cleared first. QByteArray keeps
    // one zero byte behind the data; the other byte of the zero unit is set here.
    // A shallow copy: when input and output are one block, it makes the block
    // shared, so the output gets new memory and the input stays readable.
    const QByteArray bytes = *input;
    char* digits = PrepareOutput(*output, 4 * n + 1);
    Encode(reinterpret_cast<const uchar*>(bytes.constData()), n, digits);
    digits[4 * n] = '\0';
    output->truncate(4 * n);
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
    const QByteArray text = *input; // see BinaryToHex
    Decode(text.constData(), n, reinterpret_cast<uchar*>(PrepareOutput(*output, n)));
    return true;
}
