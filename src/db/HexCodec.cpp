/*
 * Converts between raw bytes and UTF-16 hex text through three interchangeable sets of routines:
 * scalar, SSE2 and AVX2. The two public functions go through Chosen, which picks one set on first
 * use and keeps it. Each vector routine handles whole steps and hands the rest down, AVX2 to SSE2
 * and SSE2 to scalar. The digit rule therefore has to stay the same at all three levels, or a
 * result would depend on the input's length and on the processor.
 */
#include "db/HexCodec.h"

#include <array>
#include <cstring>

#if defined(__x86_64__)
#define QUILLET_HEX_X86 1
#include <immintrin.h>
#endif

namespace {

constexpr char HexTable[] = "0123456789ABCDEF";

// Inverts HexTable at compile time: '0' gives 0, 'A' gives 10, 'F' gives 15. Lower-case letters
// are not in the table and keep 255.
constexpr std::array<uchar, 256> MakeDigitValues()
{
    std::array<uchar, 256> values{};
    for (auto& value : values)
        value = 255;
    for (uchar i = 0; i < 16; ++i)
        values[uchar(HexTable[i])] = i;
    // The terminating zero of HexTable stands at position 16, which is where a zero unit's value
    // comes from.
    values[0] = 16;
    return values;
}

constexpr std::array<uchar, 256> DigitValues = MakeDigitValues();

// A digit unit as one byte: a unit above 255 becomes 255, which is outside the table as the unit was.
inline uchar DigitAt(const char* units, qsizetype index)
{
    // Copied rather than dereferenced, because the units may start at an odd address.
    char16_t unit = 0;
    std::memcpy(&unit, units + 2 * index, sizeof unit);
    return unit > 255 ? 255 : uchar(unit);
}

// "4A" gives 4 * 16 + 10 = 74 (0x4A). Two units outside the table give 255 * 16 + 255 = 4335,
// which the cast to uchar cuts to 239; bad digits are never reported.
void DecodeScalar(const char* units, qsizetype count, uchar* bytes)
{
    for (qsizetype i = 0; i < count; ++i)
        bytes[i] = uchar(DigitValues[DigitAt(units, 2 * i)] * 16 + DigitValues[DigitAt(units, 2 * i + 1)]);
}

// Writes four bytes per input byte: 0x4A becomes the units '4' and 'A'.
void EncodeScalar(const uchar* bytes, qsizetype count, char* digits)
{
    for (qsizetype i = 0; i < count; ++i) {
        const char16_t pair[2] = {char16_t(HexTable[bytes[i] >> 4]), char16_t(HexTable[bytes[i] & 15])};
        std::memcpy(digits + 4 * i, pair, sizeof pair);
    }
}

#if defined(QUILLET_HEX_X86)

// --- SSE2: 16 bytes per step ---

// 16 digit units as bytes, from two vectors of units.
inline __m128i LoadDigits16(const char* units)
{
    const auto narrow = [](const char* at) {
        const __m128i loaded = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        // Units above 255 saturate to 0xFFFF, whose low byte is 255.
        return _mm_and_si128(_mm_adds_epu16(loaded, _mm_set1_epi16(short(0xFF00))), _mm_set1_epi16(0xFF));
    };
    // The pack saturates signed 16-bit lanes to 0..255. The lanes are already in that range, so
    // each value passes unchanged.
    return _mm_packus_epi16(narrow(units), narrow(units + 16));
}

// Takes chosen where a mask byte is 0xFF and other where it is 0; SSE2 has no blend instruction.
inline __m128i Select(__m128i mask, __m128i chosen, __m128i other)
{
    return _mm_or_si128(_mm_and_si128(mask, chosen), _mm_andnot_si128(mask, other));
}

// Digit values by the table rule (255 outside it, 16 for zero).
inline __m128i Values16(__m128i digits)
{
    const __m128i zero = _mm_setzero_si128();
    // The subtraction wraps, so characters below '0' become large: '/' gives 255 and fails the "at
    // most 9" test just as ':' with 10 does.
    const __m128i decimal = _mm_sub_epi8(digits, _mm_set1_epi8('0'));
    const __m128i letter = _mm_sub_epi8(digits, _mm_set1_epi8('A'));
    // Unsigned "at most": the saturating difference is zero.
    const __m128i isDecimal = _mm_cmpeq_epi8(_mm_subs_epu8(decimal, _mm_set1_epi8(9)), zero);
    const __m128i isLetter = _mm_cmpeq_epi8(_mm_subs_epu8(letter, _mm_set1_epi8(5)), zero);
    __m128i value = Select(isDecimal, decimal, _mm_set1_epi8(char(255)));
    value = Select(isLetter, _mm_add_epi8(letter, _mm_set1_epi8(10)), value);
    // Applied last, since a zero byte has failed both range tests and holds 255 by now.
    return Select(_mm_cmpeq_epi8(digits, zero), _mm_set1_epi8(16), value);
}

// Pairs of values (high first) -> (high * 16 + low) modulo 256, one per 16-bit lane.
inline __m128i Combine16(__m128i values)
{
    // Lanes are little-endian, so the first digit of a pair, the high one, is in the lane's low
    // byte.
    const __m128i high = _mm_and_si128(values, _mm_set1_epi16(0xFF));
    const __m128i low = _mm_srli_epi16(values, 8);
    // The largest sum, 4335, fits a 16-bit lane. The mask gives the modulo and also keeps the
    // later pack from saturating: 4335 would become 255 instead of 239.
    return _mm_and_si128(_mm_add_epi16(_mm_slli_epi16(high, 4), low), _mm_set1_epi16(0xFF));
}

// A step reads 32 units (64 bytes) and writes 16 bytes. With count 20 one step runs, and
// DecodeScalar does the last 4 bytes from offset 64 of the text.
void DecodeSse2(const char* units, qsizetype count, uchar* bytes)
{
    constexpr qsizetype Step = 16;
    qsizetype done = 0;
    for (; done + Step <= count; done += Step) {
        const char* at = units + 4 * done;
        const __m128i first = Combine16(Values16(LoadDigits16(at)));
        const __m128i second = Combine16(Values16(LoadDigits16(at + 32)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes + done), _mm_packus_epi16(first, second));
    }
    DecodeScalar(units + 4 * done, count - done, bytes + done);
}

// Nibbles must be 0..15. For 10 the sum is 10 + 48 + 7 = 65, 'A'; the extra 7 skips the characters
// between '9' and 'A'.
inline __m128i ToDigits16(__m128i nibbles)
{
    const __m128i letter = _mm_cmpgt_epi8(nibbles, _mm_set1_epi8(9));
    return _mm_add_epi8(_mm_add_epi8(nibbles, _mm_set1_epi8('0')),
                        _mm_and_si128(letter, _mm_set1_epi8('A' - '0' - 10)));
}

void EncodeSse2(const uchar* bytes, qsizetype count, char* digits)
{
    constexpr qsizetype Step = 16;
    qsizetype done = 0;
    const __m128i nibble = _mm_set1_epi8(0x0F);
    const __m128i zero = _mm_setzero_si128();
    for (; done + Step <= count; done += Step) {
        const __m128i input = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + done));
        // SSE2 has no shift for single bytes. The 16-bit shift moves bits of the neighbouring byte
        // into the upper nibble, and the mask removes them.
        const __m128i high = ToDigits16(_mm_and_si128(_mm_srli_epi16(input, 4), nibble));
        const __m128i low = ToDigits16(_mm_and_si128(input, nibble));
        // Interleaving puts each high digit before its low one; first covers input bytes 0-7 and
        // second bytes 8-15.
        const __m128i first = _mm_unpacklo_epi8(high, low);
        const __m128i second = _mm_unpackhi_epi8(high, low);
        __m128i* out = reinterpret_cast<__m128i*>(digits + 4 * done);
        // Interleaving with zero widens each digit to a little-endian UTF-16 unit.
        _mm_storeu_si128(out, _mm_unpacklo_epi8(first, zero));
        _mm_storeu_si128(out + 1, _mm_unpackhi_epi8(first, zero));
        _mm_storeu_si128(out + 2, _mm_unpacklo_epi8(second, zero));
        _mm_storeu_si128(out + 3, _mm_unpackhi_epi8(second, zero));
    }
    EncodeScalar(bytes + done, count - done, digits + 4 * done);
}

// --- AVX2: 32 bytes per step ---

#define QUILLET_AVX2 __attribute__((target("avx2")))

// The packs of AVX2 work per 128-bit half; this puts the four 64-bit parts back in order.
QUILLET_AVX2 inline __m256i InOrder(__m256i packed)
{
    // 0xD8 selects parts 0, 2, 1, 3. A pack of a and b leaves a-low, b-low, a-high, b-high, so
    // this brings both halves of a to the front.
    return _mm256_permute4x64_epi64(packed, 0xD8);
}

// 16 units, each above 255 made 255.
QUILLET_AVX2 inline __m256i NarrowUnits16(const char* units)
{
    return _mm256_min_epu16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(units)), _mm256_set1_epi16(0xFF));
}

QUILLET_AVX2 inline __m256i LoadDigits32(const char* units)
{
    return InOrder(_mm256_packus_epi16(NarrowUnits16(units), NarrowUnits16(units + 32)));
}

// Same rule as Values16, 32 digits at a time. The blend takes its arguments in the reverse order
// of Select: other, chosen, mask.
QUILLET_AVX2 inline __m256i Values32(__m256i digits)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i decimal = _mm256_sub_epi8(digits, _mm256_set1_epi8('0'));
    const __m256i letter = _mm256_sub_epi8(digits, _mm256_set1_epi8('A'));
    const __m256i isDecimal = _mm256_cmpeq_epi8(_mm256_subs_epu8(decimal, _mm256_set1_epi8(9)), zero);
    const __m256i isLetter = _mm256_cmpeq_epi8(_mm256_subs_epu8(letter, _mm256_set1_epi8(5)), zero);
    __m256i value = _mm256_blendv_epi8(_mm256_set1_epi8(char(255)), decimal, isDecimal);
    value = _mm256_blendv_epi8(value, _mm256_add_epi8(letter, _mm256_set1_epi8(10)), isLetter);
    return _mm256_blendv_epi8(value, _mm256_set1_epi8(16), _mm256_cmpeq_epi8(digits, zero));
}

QUILLET_AVX2 inline __m256i Combine32(__m256i values)
{
    const __m256i high = _mm256_and_si256(values, _mm256_set1_epi16(0xFF));
    const __m256i low = _mm256_srli_epi16(values, 8);
    return _mm256_and_si256(_mm256_add_epi16(_mm256_slli_epi16(high, 4), low), _mm256_set1_epi16(0xFF));
}

// A step turns 64 units into 32 bytes. With count 57 the work splits into 32 bytes here, 16 in
// DecodeSse2 and 9 in DecodeScalar.
QUILLET_AVX2 void DecodeAvx2(const char* units, qsizetype count, uchar* bytes)
{
    constexpr qsizetype Step = 32;
    qsizetype done = 0;
    for (; done + Step <= count; done += Step) {
        const char* at = units + 4 * done;
        const __m256i first = Combine32(Values32(LoadDigits32(at)));
        const __m256i second = Combine32(Values32(LoadDigits32(at + 64)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(bytes + done), InOrder(_mm256_packus_epi16(first, second)));
    }
    DecodeSse2(units + 4 * done, count - done, bytes + done);
}

QUILLET_AVX2 inline __m256i ToDigits32(__m256i nibbles)
{
    const __m256i letter = _mm256_cmpgt_epi8(nibbles, _mm256_set1_epi8(9));
    return _mm256_add_epi8(_mm256_add_epi8(nibbles, _mm256_set1_epi8('0')),
                           _mm256_and_si256(letter, _mm256_set1_epi8('A' - '0' - 10)));
}

QUILLET_AVX2 void EncodeAvx2(const uchar* bytes, qsizetype count, char* digits)
{
    constexpr qsizetype Step = 32;
    qsizetype done = 0;
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    for (; done + Step <= count; done += Step) {
        const __m256i input = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + done));
        const __m256i high = ToDigits32(_mm256_and_si256(_mm256_srli_epi16(input, 4), nibble));
        const __m256i low = ToDigits32(_mm256_and_si256(input, nibble));
        // The unpack works per 128-bit half, so lows holds the digits of bytes 0-7 and 16-23,
        // highs those of 8-15 and 24-31. The permutes below join them in input order.
        const __m256i lows = _mm256_unpacklo_epi8(high, low);
        const __m256i highs = _mm256_unpackhi_epi8(high, low);
        // Digits of bytes 0-15, then of bytes 16-31.
        const __m256i parts[2] = {_mm256_permute2x128_si256(lows, highs, 0x20),
                                  _mm256_permute2x128_si256(lows, highs, 0x31)};
        __m256i* out = reinterpret_cast<__m256i*>(digits + 4 * done);
        for (int part = 0; part < 2; ++part) {
            // Widens 16 digits to 16 units, one full vector; the two parts fill the four vectors
            // of a step.
            _mm256_storeu_si256(out + 2 * part, _mm256_cvtepu8_epi16(_mm256_castsi256_si128(parts[part])));
            _mm256_storeu_si256(out + 2 * part + 1, _mm256_cvtepu8_epi16(_mm256_extracti128_si256(parts[part], 1)));
        }
    }
    EncodeSse2(bytes + done, count - done, digits + 4 * done);
}

#endif

// One matching pair of routines, so that both directions use the same instruction set.
struct Kernels {
    void (*decode)(const char*, qsizetype, uchar*);
    void (*encode)(const uchar*, qsizetype, char*);
};

// The local static is initialised once, even when several threads make the first call together.
const Kernels& Chosen()
{
    static const Kernels kernels = [] {
#if defined(QUILLET_HEX_X86)
        __builtin_cpu_init();
        // AVX2 is asked first, because a processor that has it also reports SSE2.
        if (__builtin_cpu_supports("avx2"))
            return Kernels{&DecodeAvx2, &EncodeAvx2};
        if (__builtin_cpu_supports("sse2"))
            return Kernels{&DecodeSse2, &EncodeSse2};
#endif
        return Kernels{&DecodeScalar, &EncodeScalar};
    }();
    return kernels;
}

} // namespace

// The cast to char* is sound for any address, since the encoders store only through memcpy and
// unaligned vector stores. The output must not overlap bytes: it grows four times as fast as the
// input is read.
void WriteHexDigits(const uchar* bytes, qsizetype count, char16_t* digits)
{
    Chosen().encode(bytes, count, reinterpret_cast<char*>(digits));
}

void ReadHexDigitUnits(const char* units, qsizetype count, uchar* bytes)
{
    Chosen().decode(units, count, bytes);
}
