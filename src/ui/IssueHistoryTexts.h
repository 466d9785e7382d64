#pragma once

#include "platform/TranslatableText.h"

// Every text of an issue's history and of the notices of others' changes.
namespace IssueHistoryTexts {

inline constexpr char Context[] = "IssueHistoryTexts";
using Text = TranslatableText<Context>;

inline constexpr Text NotesTab{QT_TR_NOOP("Notes")};
inline constexpr Text HistoryTab{QT_TR_NOOP("History")};
inline constexpr Text ColumnWhen{QT_TR_NOOP("When")};
inline constexpr Text ColumnWho{QT_TR_NOOP("Who")};
inline constexpr Text ColumnWhat{QT_TR_NOOP("What")};
inline constexpr Text ColumnFrom{QT_TR_NOOP("From")};
inline constexpr Text ColumnTo{QT_TR_NOOP("To")};
// A QDateTime pattern: a translation gives the order its readers expect.
inline constexpr Text DateFormat{QT_TR_NOOP("yyyy-MM-dd HH:mm:ss")};
inline constexpr Text UnknownUser{QT_TR_NOOP("user #%1")};
inline constexpr Text NoteAdded{QT_TR_NOOP("note #%1")};

// Fields that are not a column of the form.
inline constexpr Text Created{QT_TR_NOOP("Created")};
inline constexpr Text Deleted{QT_TR_NOOP("Deleted")};
inline constexpr Text Note{QT_TR_NOOP("Note")};
inline constexpr Text Attachment{QT_TR_NOOP("Attachment")};
inline constexpr Text Modified{QT_TR_NOOP("Modified")};

// The list and the bar above it.
inline constexpr Text ChangedBy{QT_TR_NOOP("changed by %1 at %2")};
inline constexpr Text OneIssueChanged{QT_TR_NOOP("1 issue changed —")};
inline constexpr Text IssuesChanged{QT_TR_NOOP("%1 issues changed —")};
inline constexpr Text Refresh{QT_TR_NOOP("Refresh")};
// %1 the issue's number, %2 who changed it, %3 the fields changed.
inline constexpr Text ShownIssueChanged{QT_TR_NOOP("Issue %1 was changed meanwhile by %2: %3")};

} // namespace IssueHistoryTexts
