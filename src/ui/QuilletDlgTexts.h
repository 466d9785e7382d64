#pragma once

#include "platform/Product.h"
#include "platform/TranslatableText.h"

#include <QString>

// Every text the main window shows.
namespace QuilletDlgTexts {

inline constexpr char Context[] = "QuilletDlgTexts";
using Text = TranslatableText<Context>;

inline const QString Caption = QString::fromUtf16(Product::Name);

// Buttons; the captions that change with the mode are listed once each.
inline constexpr Text Refresh{QT_TR_NOOP("&Refresh")};
inline constexpr Text Search{QT_TR_NOOP("&Search")};
inline constexpr Text New{QT_TR_NOOP("&New")};
inline constexpr Text Insert{QT_TR_NOOP("&Insert")};
inline constexpr Text Change{QT_TR_NOOP("&Change")};
inline constexpr Text ChangeInNewMode{QT_TR_NOOP("Ch&ange")};
inline constexpr Text Update{QT_TR_NOOP("&Update")};
inline constexpr Text SaveAs{QT_TR_NOOP("&Save as ...")};
inline constexpr Text Print{QT_TR_NOOP("&Print ...")};
inline constexpr Text Exit{QT_TR_NOOP("Exit (Esc)")};
inline constexpr Text Cancel{QT_TR_NOOP("&Cancel")};
inline constexpr Text Attachments{QT_TR_NOOP("&Attachments:")};

// Button tooltips, naming each command's keys.
inline constexpr Text RefreshTip{QT_TR_NOOP("Reload the newest issues (F5)")};
inline constexpr Text SearchTip{QT_TR_NOOP("Search with the form's fields as criteria (Ctrl+F)")};
inline constexpr Text NewTip{QT_TR_NOOP("New issue (Ctrl+N); Insert it (Ctrl+Return)")};
inline constexpr Text ChangeTip{QT_TR_NOOP("Change the issue (Ctrl+E or F2); Update it (Ctrl+Return)")};
inline constexpr Text SaveAsTip{QT_TR_NOOP("Save the issue as an HTML page (Ctrl+S)")};
inline constexpr Text PrintTip{QT_TR_NOOP("Print (Ctrl+P)")};
inline constexpr Text ExitTip{QT_TR_NOOP("Exit; while a new or changed issue is entered, Cancel (Esc)")};

// Form labels.
inline constexpr Text NoIssueId{QT_TR_NOOP("ID#")};
inline constexpr Text Title{QT_TR_NOOP("Titl&e:")};
inline constexpr Text Product{QT_TR_NOOP("Pr&oduct:")};
inline constexpr Text Component{QT_TR_NOOP("Co&mponent:")};
inline constexpr Text Version{QT_TR_NOOP("&Version:")};
inline constexpr Text Platform{QT_TR_NOOP("Plat&form:")};
inline constexpr Text Status{QT_TR_NOOP("S&tatus:")};
inline constexpr Text Importance{QT_TR_NOOP("Import&ance:")};
inline constexpr Text Milestone{QT_TR_NOOP("M&ilestone:")};
inline constexpr Text ReportedBy{QT_TR_NOOP("Reported &By:")};
inline constexpr Text AssignedTo{QT_TR_NOOP("Assi&gned To:")};
inline constexpr Text QaContact{QT_TR_NOOP("&QA Contact:")};
inline constexpr Text DependsOn{QT_TR_NOOP("&Depends on:")};
inline constexpr Text Blocks{QT_TR_NOOP("Bloc&ks:")};
inline constexpr Text CcList{QT_TR_NOOP("CC &List:")};
// What a screen reader says of the fields without a label of their own, and of those with a pattern.
inline constexpr Text IssueIdName{QT_TR_NOOP("Issue number")};
inline constexpr Text AttachmentNamesName{QT_TR_NOOP("Attached files")};
inline constexpr Text NotesName{QT_TR_NOOP("Notes")};
inline constexpr Text NotesDescription{
    QT_TR_NOOP("The issue's thread of notes; while an issue is entered or changed, the new note")};
inline constexpr Text DependsOnDescription{
    QT_TR_NOOP("Numbers of the issues this one depends on, separated by spaces")};
inline constexpr Text BlocksDescription{QT_TR_NOOP("Numbers of the issues that depend on this one")};
inline constexpr Text CcListDescription{QT_TR_NOOP("E-mail addresses separated by spaces")};
inline constexpr Text IssueListName{QT_TR_NOOP("Issues")};

// Issue list column headers.
inline constexpr Text ColumnIssueId{QT_TR_NOOP("Issue ID")};
inline constexpr Text ColumnTitle{QT_TR_NOOP("Title")};
inline constexpr Text ColumnStatus{QT_TR_NOOP("Status")};
inline constexpr Text ColumnImportance{QT_TR_NOOP("Importance")};
inline constexpr Text ColumnAssignedTo{QT_TR_NOOP("Assigned To")};

// The window menu.
inline constexpr Text WindowMenu{QT_TR_NOOP("Window menu")};
inline constexpr Text MenuMinimize{QT_TR_NOOP("Mi&nimize")};
inline constexpr Text MenuClose{QT_TR_NOOP("&Close")};
inline constexpr Text MenuAbout{QT_TR_NOOP("&About ...")};
inline constexpr Text MenuSettings{QT_TR_NOOP("&Settings ...")};

// The notes thread: one entry per note.
// A QDateTime pattern: text in single quotes, the month's name in the user's language.
inline constexpr Text NoteDateFormat{QT_TR_NOOP("'On' MMMM dd, yyyy 'at' HH:mm:ss")};
inline constexpr Text NoteEntryFormat{QT_TR_NOOP("%1 %2 wrote:\n\n%3\n\n")};
// In place of the text of a note too large to read with its issue.
inline const QString NoteWithheld =
    QStringLiteral("[This note holds %1 and was not loaded: \"Load anyway\" (Ctrl+L) in this box shows it.]");
inline const QString LoadAnyway = QStringLiteral("Load anyway");
inline const QString NotesNotLoaded =
    QStringLiteral("Error: The notes of issue %1 could not be read from the database.");

// Checks of the form before Insert and Update, in the order they are made.
inline constexpr Text TitleEmpty{QT_TR_NOOP("Error: Title field cannot be empty! Please fill it in and try again.")};
inline constexpr Text ProductEmpty{
    QT_TR_NOOP("Error: Product field cannot be empty! Please fill it in and try again.")};
inline constexpr Text ComponentEmpty{
    QT_TR_NOOP("Error: Component field cannot be empty! Please fill it in and try again.")};
inline constexpr Text VersionEmpty{
    QT_TR_NOOP("Error: Version field cannot be empty! Please fill it in and try again.")};
inline constexpr Text PlatformEmpty{
    QT_TR_NOOP("Error: Platform field cannot be empty! Please fill it in and try again.")};
inline constexpr Text StatusNull{QT_TR_NOOP("Error: Status field cannot be null! Please select one and try again.")};
inline constexpr Text ImportanceNull{
    QT_TR_NOOP("Error: Importance field cannot be null! Please select one and try again.")};
inline constexpr Text ReportedByEmpty{
    QT_TR_NOOP("Error: Reported By field cannot be empty! Please select one and try again.")};
inline constexpr Text AssignedToEmpty{
    QT_TR_NOOP("Error: Assigned To field cannot be empty! Please select one and try again.")};
inline constexpr Text QaContactEmpty{
    QT_TR_NOOP("Error: QA Contact field cannot be empty! Please select one and try again.")};

// Questions before what the user typed is left, and at the start after a run that left a note.
inline const QString TypedIssueNotStored =
    QStringLiteral("Your changes to issue %1 and the note you typed are not stored yet. Save them before going on?");
inline const QString TypedNewIssueNotStored =
    QStringLiteral("The new issue you typed is not stored yet. Save it before going on?");
inline const QString DraftForIssue =
    QStringLiteral("A note you typed for issue %1 was never stored: the client ended before. "
                   "Put it back into the notes box?");
inline const QString DraftForNewIssue =
    QStringLiteral("A note you typed for a new issue was never stored: the client ended before. "
                   "Put it back into the notes box?");

// Status bar confirmations.
inline const QString IssueStored = QStringLiteral("Issue %1 stored");
inline const QString OneIssueFound = QStringLiteral("1 issue found");
inline const QString IssuesFound = QStringLiteral("%1 issues found");
inline const QString NoIssueMatches = QStringLiteral("No issue matches");

// Failures of the database or of stored data.
inline constexpr Text IssueNotStored{
    QT_TR_NOOP("Error: The issue could not be stored in the database, so nothing was saved. "
               "Your entries are still in the form: please check them and try again.")};
inline constexpr Text IssuesNotRead{
    QT_TR_NOOP("Error: The issues could not be read from the database, so the list may be empty or old.")};
inline constexpr Text IssuePartsNotRead{
    QT_TR_NOOP("Error: The attachments, notes or Blocks list of issue %1 could not be read from the "
               "database, so the form shows the issue without them.")};
inline constexpr Text SearchFailed{
    QT_TR_NOOP("Error: The search could not be run in the database, so nothing was found.")};
// %1 the field's label.
inline constexpr Text HalfCharacter{
    QT_TR_NOOP("Error: The %1 field holds half of a character, which the database cannot store, so nothing was "
               "saved. Your entries are still in the form: please correct that field and try again.")};
inline constexpr Text IssueNotApplied{
    QT_TR_NOOP("Error: The issue was not stored: the database still holds it as it was shown, but took none of "
               "your changes. Your entries are still in the form: please check them and try again.")};
inline constexpr Text IssueOutcomeUnknown{
    QT_TR_NOOP("Error: The connection to the database was lost while the issue was being stored, and no server "
               "could be asked whether it was. Your entries are still in the form: when you store them again, "
               "the client first looks whether the issue is already there, so it is never stored twice.")};
inline constexpr Text IssueDeleted{
    QT_TR_NOOP("Issue %1 was deleted by someone else, so nothing was stored and no note was saved. "
               "The list now shows the issues as they are stored.")};
inline constexpr Text NoteNotStored{
    QT_TR_NOOP("The issue was stored, but your note was not. It is still in the notes box: "
               "press Update to try again.")};
inline constexpr Text NoteOutcomeUnknown{
    QT_TR_NOOP("The issue was stored, but the connection was lost while your note was being stored, and no "
               "server could be asked whether it was. It is still in the notes box: press Update to try again; "
               "the client first looks whether it is already there.")};
// The issue asked for on the command line; %1 its number.
inline constexpr Text StartIssueNotListed{QT_TR_NOOP("Issue %1 is not among the issues listed, so it is not shown.")};
// Appended to a failure message: the reason the database gave.
inline constexpr Text ServerSaid{QT_TR_NOOP("\n\nThe database said: %1")};
inline constexpr Text StoredTimeUnreadable{
    QT_TR_NOOP("Error: A date stored in the database cannot be read (%1). The operation was stopped.")};

} // namespace QuilletDlgTexts
