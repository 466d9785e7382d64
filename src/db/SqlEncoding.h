#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// Encoding of values placed into SQL text.

// For use inside '...': backslash, apostrophe and double quote each get a backslash; U+0000 is
// written as \0.
QString EscapeSQLString(QStringView text);
// For use inside LIKE '%...%': apostrophe, double quote, "%" and "_" get a
// backslash, a backslash becomes four, U+0000 is written as \0, so every character matches
// literally.
QString EscapeSQLLike(QStringView text);

// The two escapes as the formatter writes them straight into a statement: the
// length of the escaped text, and the escaped text written at out (returns its end).
enum class SqlEscape { Literal, Pattern };
qsizetype EscapedLength(QStringView text, SqlEscape escape);
char16_t* WriteEscaped(QStringView text, SqlEscape escape, char16_t* out);

// The whole-block forms of the hex codec (db/HexCodec.h).
// Bytes -> UTF-16 text of upper-case hex digits (two units per byte, high nibble
// first) followed by a zero unit; the block's size counts the text's bytes
// without the terminator (4 per input byte). Fails only on a missing block.
bool BinaryToHex(const QByteArray* input, QByteArray* output);
// The inverse: units outside "0123456789ABCDEF" count as 255, a zero unit as 16;
// each byte is (high * 16 + low) modulo 256. Size = input size / 4.
bool HexToBinary(const QByteArray* input, QByteArray* output);
