#include "model/NoteContent.h"

#include <QtEndian>

QByteArray NoteContentFromText(const QString& text)
{
    // The zero fill supplies the closing unit: "ab" takes 2 * (2 + 1) = 6 bytes, the last two
    // staying zero.
    QByteArray content(2 * (text.size() + 1), '\0');
    qToLittleEndian<char16_t>(text.utf16(), text.size(), content.data());
    return content;
}

QString NoteTextFromContent(const QByteArray& content)
{
    // The units are copied in one step, not a test and an append per unit; the zero unit
    // that ends every stored note is dropped, any other is the note's own.
    QString text(content.size() / 2, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(content.constData(), text.size(), text.data());
    if (text.endsWith(QChar(0)))
        text.chop(1);
    return text;
}
