#pragma once

#include <QtGlobal>

// The one hex encoder and the one hex decoder of contents, for every caller:
// upper-case digits "0123456789ABCDEF", two per byte, high nibble first. Decoding
// takes each digit's position in that table, 255 for anything else and 16 for a
// zero; a byte is (high * 16 + low) modulo 256. Both run vector code chosen once
// at run time for this processor (AVX2, else SSE2, else plain scalar code).
// Digit buffers need no particular alignment.

// count bytes -> 2 * count UTF-16 digit units (the text of a statement).
void WriteHexDigits(const uchar* bytes, qsizetype count, char16_t* digits);
// 2 * count digits, stored one byte each (contents read as bytes) -> count bytes.
void ReadHexDigits(const char* digits, qsizetype count, uchar* bytes);
// 2 * count UTF-16 digit units at any byte address -> count bytes; a unit above
// 255 is outside the table whatever its low byte.
void ReadHexDigitUnits(const char* units, qsizetype count, uchar* bytes);
