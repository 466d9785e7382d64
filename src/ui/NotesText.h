#pragma once

#include <QString>

class CIssueNoteList;

// The thread of an issue as the notes box shows it: one dated entry per note, in
// list order; notes without author or content are left out. Throws
// TimeConversionError when a note's time cannot be shown.
QString BuildNotesThread(const CIssueNoteList& notes);

// A typed note as it is stored: space, tab, line feed and carriage return
// removed from both ends (other white space is part of the note).
QString TrimNoteText(const QString& text);
