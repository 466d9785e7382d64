#include "db/SqlEncoding.h"

#include "db/HexCodec.h"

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

// A U+0000 is written as \0: left as it is, it would end the statement inside the literal.
void AppendEscaped(QString& escaped, QChar c)
{
    if (c == QChar(0)) {
        escaped.append(u"\\0");
        return;
    }
    if (c == u'\\' || c == u'\'' || c == u'"')
        escaped.append(u'\\');
    escaped.append(c);
}

} // namespace

QString EscapeSQLString(QStringView text)
{
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (const QChar c : text)
        AppendEscaped(escaped, c);
    return escaped;
}

// A pattern is unescaped twice, first as a string literal, then by LIKE, so a
// backslash becomes four. The server keeps \% and \_ as they are in a literal.
QString EscapeSQLLike(QStringView text)
{
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == u'\\') {
            escaped.append(u"\\\\\\\\");
            continue;
        }
        if (c == u'%' || c == u'_')
            escaped.append(u'\\');
        AppendEscaped(escaped, c);
    }
    return escaped;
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
