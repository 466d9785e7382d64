#include "db/SqlEncoding.h"

#include "db/HexCodec.h"

#include <algorithm>

namespace {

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

// What one character becomes. A U+0000 is written as \0: left as it is, it would
// end the statement inside the literal. A pattern is unescaped twice, first as a
// string literal, then by LIKE, so a backslash becomes four; the server keeps \%
// and \_ as they are in a literal.
struct EscapedCharacter {
    char16_t units[4];
    qsizetype size;
};

EscapedCharacter Escape(char16_t c, SqlEscape escape)
{
    if (c == u'\0')
        return {{u'\\', u'0'}, 2};
    if (c == u'\\')
        return escape == SqlEscape::Pattern ? EscapedCharacter{{u'\\', u'\\', u'\\', u'\\'}, 4}
                                            : EscapedCharacter{{u'\\', u'\\'}, 2};
    if (c == u'\'' || c == u'"' || (escape == SqlEscape::Pattern && (c == u'%' || c == u'_')))
        return {{u'\\', c}, 2};
    return {{c}, 1};
}

QString Escaped(QStringView text, SqlEscape escape)
{
    QString escaped(EscapedLength(text, escape), Qt::Uninitialized);
    WriteEscaped(text, escape, reinterpret_cast<char16_t*>(escaped.data()));
    return escaped;
}

} // namespace

qsizetype EscapedLength(QStringView text, SqlEscape escape)
{
    qsizetype length = 0;
    for (const QChar c : text)
        length += Escape(c.unicode(), escape).size;
    return length;
}

char16_t* WriteEscaped(QStringView text, SqlEscape escape, char16_t* out)
{
    for (const QChar c : text) {
        const EscapedCharacter escaped = Escape(c.unicode(), escape);
        out = std::copy(escaped.units, escaped.units + escaped.size, out);
    }
    return out;
}

QString EscapeSQLString(QStringView text)
{
    return Escaped(text, SqlEscape::Literal);
}

QString EscapeSQLLike(QStringView text)
{
    return Escaped(text, SqlEscape::Pattern);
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
    WriteHexDigits(reinterpret_cast<const uchar*>(bytes.constData()), n, reinterpret_cast<char16_t*>(digits));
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
    ReadHexDigitUnits(text.constData(), n, reinterpret_cast<uchar*>(PrepareOutput(*output, n)));
    return true;
}
