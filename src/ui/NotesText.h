#pragma once

#include <QString>
#include <QStringList>

class CIssueNoteList;
struct DatabaseError;

// The thread of an issue as the notes box shows it: one dated entry per note, in
// list order; notes without author or content are left out, a note whose content
// the load left in the database for its size says so in place of its text. Throws
// TimeConversionError when a note's time cannot be shown.
QStringList BuildNotesEntries(const CIssueNoteList& notes);
// Whether a note of the list has its content still in the database.
bool HasWithheldNotes(const CIssueNoteList& notes);
// Reads the contents the load withheld; false, with error, at the first that fails.
bool LoadWithheldNotes(CIssueNoteList& notes, DatabaseError& error);

// A typed note as it is stored: space, tab, line feed and carriage return
// removed from both ends (other white space is part of the note).
QString TrimNoteText(const QString& text);
