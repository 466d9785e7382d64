#include "ui/NotesText.h"

#include "model/IssueNoteList.h"
#include "platform/DateTimeFormat.h"
#include "ui/QuilletDlgTexts.h"
#include "ui/TrimText.h"

#include <QtEndian>

QString BuildNotesThread(const CIssueNoteList& notes)
{
    QString thread;
    for (const auto& note : notes.m_arrNotes) {
        if (!note || !note->m_pAuthor || !note->m_pContent)
            continue;
        const QString date = FormatDateTime(QuilletDlgTexts::NoteDateFormat, note->m_timeModified);
        thread += QuilletDlgTexts::NoteEntryFormat.arg(date, note->m_pAuthor->GetFullName(),
                                                       NoteTextFromContent(*note->m_pContent));
    }
    return thread;
}

QString TrimNoteText(const QString& text)
{
    return TrimText(text, [](char16_t unit) { return unit == u' ' || unit == u'\t' || unit == u'\n' || unit == u'\r'; });
}

QByteArray NoteContentFromText(const QString& text)
{
    QByteArray content(2 * (text.size() + 1), '\0');
    qToLittleEndian<char16_t>(text.utf16(), text.size(), content.data());
    return content;
}

QString NoteTextFromContent(const QByteArray& content)
{
    QString text;
    for (qsizetype offset = 0; offset + 1 < content.size(); offset += 2) {
        const char16_t unit = qFromLittleEndian<char16_t>(content.constData() + offset);
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}
