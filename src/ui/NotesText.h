#pragma once

#include "db/Result.h"

#include <QString>
#include <QStringList>

#include <optional>

class CIssueNoteList;

// The thread of an issue as the notes box shows it: one dated entry per note, in
// list order; notes without author or content are left out, a note whose content
// the load left in the database for its size says so in place of its text. None
// when a note's time cannot be shown (DateTimeTexts::NotLocalTime).
std::optional<QStringList> BuildNotesEntries(const CIssueNoteList& notes);
// Whether a note of the list has its content still in the database.
bool HasWithheldNotes(const CIssueNoteList& notes);
// Reads the contents the load withheld; stops at the first that fails.
Result<> LoadWithheldNotes(CIssueNoteList& notes);

// A typed note as it is stored: space, tab, line feed and carriage return
// removed from both ends (other white space is part of the note).
QString TrimNoteText(const QString& text);
