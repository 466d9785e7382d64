/*
 * Builds the text of the notes box from an issue's notes and trims a typed note, without keeping
 * any state.
 */
#include "ui/NotesText.h"

#include "model/IssueNoteList.h"
#include "model/NoteContent.h"
#include "platform/DateTimeFormat.h"
#include "ui/QuilletDlgTexts.h"
#include "ui/TrimText.h"

QString BuildNotesThread(const CIssueNoteList& notes)
{
    QString thread;
    for (int index = 0; index < notes.GetSize(); ++index) {
        const CIssueNoteItem& note = *notes.GetAt(index);
        if (!note.GetAuthor() || !note.GetContent())
            continue;
        const QString date = FormatDateTime(QuilletDlgTexts::NoteDateFormat, note.m_timeModified);
        // All three values go into one arg call, so a "%1" typed in a note is not taken for a
        // placeholder.
        thread += QuilletDlgTexts::NoteEntryFormat.arg(date, note.GetAuthor()->GetFullName(),
                                                       NoteTextFromContent(*note.GetContent()));
    }
    return thread;
}

QString TrimNoteText(const QString& text)
{
    return TrimText(text,
                    [](char16_t unit) { return unit == u' ' || unit == u'\t' || unit == u'\n' || unit == u'\r'; });
}
