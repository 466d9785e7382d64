#pragma once

#include <QString>

// Every text of an issue's history and of the notices of others' changes.
namespace IssueHistoryTexts {

inline const QString NotesTab = QStringLiteral("Notes");
inline const QString HistoryTab = QStringLiteral("History");
inline const QString ColumnWhen = QStringLiteral("When");
inline const QString ColumnWho = QStringLiteral("Who");
inline const QString ColumnWhat = QStringLiteral("What");
inline const QString ColumnFrom = QStringLiteral("From");
inline const QString ColumnTo = QStringLiteral("To");
inline const QString DateFormat = QStringLiteral("%Y-%m-%d %H:%M:%S");
inline const QString UnknownUser = QStringLiteral("user #%1");
inline const QString NoteAdded = QStringLiteral("note #%1");

// Fields that are not a column of the form.
inline const QString Created = QStringLiteral("Created");
inline const QString Deleted = QStringLiteral("Deleted");
inline const QString Note = QStringLiteral("Note");
inline const QString Attachment = QStringLiteral("Attachment");
inline const QString Modified = QStringLiteral("Modified");

// The list and the bar above it.
inline const QString ChangedBy = QStringLiteral("changed by %1 at %2");
inline const QString OneIssueChanged = QStringLiteral("1 issue changed —");
inline const QString IssuesChanged = QStringLiteral("%1 issues changed —");
inline const QString Refresh = QStringLiteral("Refresh");
inline const QString ShownIssueChanged = QStringLiteral("Issue %1 was changed meanwhile by %2: %3");

} // namespace IssueHistoryTexts
