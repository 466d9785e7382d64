/*
 * Converts a note between its text and its stored bytes, in the same byte order on every machine.
 */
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
    QString text;
    // Needs two bytes per step, so a single byte left at the end is ignored.
    for (qsizetype offset = 0; offset + 1 < content.size(); offset += 2) {
        const char16_t unit = qFromLittleEndian<char16_t>(content.constData() + offset);
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}
