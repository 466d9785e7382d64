/*
 * Turns a list of notes into display texts and handles contents that were left in the database.
 * HasWithheldNotes tells whether LoadWithheldNotes has work to do; after loading,
 * BuildNotesEntries must run again to show the texts.
 */
#include "ui/NotesText.h"

#include "model/ContentColumn.h"
#include "model/IssueNoteList.h"
#include "model/NoteContent.h"
#include "model/TableNames.h"
#include "platform/DateTimeFormat.h"
#include "ui/FileSizeText.h"
#include "ui/QuilletDlgTexts.h"
#include "ui/TrimText.h"

QStringList BuildNotesEntries(const CIssueNoteList& notes)
{
    QStringList entries;
    for (int index = 0; index < notes.GetSize(); ++index) {
        const CIssueNoteItem& note = *notes.GetAt(index);
        // A missing content with a withheld size of 0 is a note without text; with a size above 0
        // it still gets an entry, which names that size.
        if (!note.GetAuthor() || (!note.GetContent() && note.m_nWithheldSize == 0))
            continue;
        const QString date = FormatDateTime(QuilletDlgTexts::NoteDateFormat, note.m_timeModified);
        const QString text = note.GetContent()
                                 ? NoteTextFromContent(*note.GetContent())
                                 : QuilletDlgTexts::NoteWithheld.arg(FormatFileSize(note.m_nWithheldSize));
        entries += QuilletDlgTexts::NoteEntryFormat.arg(date, note.GetAuthor()->GetFullName(), text);
    }
    return entries;
}

bool HasWithheldNotes(const CIssueNoteList& notes)
{
    for (int index = 0; index < notes.GetSize(); ++index) {
        if (notes.GetAt(index)->m_nWithheldSize != 0)
            return true;
    }
    return false;
}

bool LoadWithheldNotes(CIssueNoteList& notes, DatabaseError& error)
{
    for (int index = 0; index < notes.GetSize(); ++index) {
        CIssueNoteItem& note = *notes.GetAt(index);
        // Notes already complete are skipped, and a failure leaves the notes after it untouched.
        if (note.m_nWithheldSize != 0 && !LoadWithheldContent(note, TableName::Note, &error))
            return false;
    }
    return true;
}

QString TrimNoteText(const QString& text)
{
    // For example, a tab, "a b" and a line feed become "a b"; the inner space stays.
    return TrimText(text,
                    [](char16_t unit) { return unit == u' ' || unit == u'\t' || unit == u'\n' || unit == u'\r'; });
}
