#include "model/NoteContent.h"

#include <QtEndian>

QByteArray NoteContentFromText(const QString& text)
{
    QByteArray content(2 * (text.size() + 1), '\0');
    qToLittleEndian<char16_t>(text.utf16(), text.size(), content.data());
    return content;
}

QString NoteTextFromContent(const QByteArray& content)
{
    // The units are copied in one step and the text ends at the first zero unit: a search
    // over the aligned copy, not a test and an append per unit.
    QString text(content.size() / 2, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(content.constData(), text.size(), text.data());
    const qsizetype end = text.indexOf(QChar(u'\0'));
    if (end >= 0)
        text.truncate(end);
    return text;
}
