#pragma once

#include "platform/Product.h"
#include "platform/TranslatableText.h"

#include <QString>

// Every text the main window shows.
namespace QuilletDlgTexts {

inline constexpr char Context[] = "QuilletDlgTexts";
using Text = TranslatableText<Context>;

// Product:: here is the namespace from platform/Product.h, not the label Product declared further
// down. This text heads the message boxes that StoreIssue and ShowDatabaseFailure open.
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

// The menu bar and the toolbar; the commands that are buttons too are named as the buttons are.
inline constexpr Text MenuFile{QT_TR_NOOP("&File")};
inline constexpr Text MenuEdit{QT_TR_NOOP("&Edit")};
inline constexpr Text MenuIssue{QT_TR_NOOP("&Issue")};
inline constexpr Text MenuView{QT_TR_NOOP("&View")};
inline constexpr Text MenuHelp{QT_TR_NOOP("&Help")};
// Insert or Update, as the mode has it; this while neither works.
inline constexpr Text Store{QT_TR_NOOP("Insert or Up&date")};
inline constexpr Text AttachmentsCommand{QT_TR_NOOP("A&ttachments ...")};
inline constexpr Text PrintPreview{QT_TR_NOOP("Print pre&view ...")};
inline constexpr Text Quit{QT_TR_NOOP("&Quit")};
inline constexpr Text Undo{QT_TR_NOOP("&Undo")};
inline constexpr Text Redo{QT_TR_NOOP("&Redo")};
inline constexpr Text Cut{QT_TR_NOOP("Cu&t")};
inline constexpr Text Copy{QT_TR_NOOP("&Copy")};
inline constexpr Text Paste{QT_TR_NOOP("&Paste")};
inline constexpr Text SelectAll{QT_TR_NOOP("Select &All")};
inline constexpr Text ToolBarName{QT_TR_NOOP("&Toolbar")};
// The toolbar's button for the tools a narrow window has no room for.
inline constexpr Text MoreTools{QT_TR_NOOP("More commands")};
inline constexpr Text StatusBarName{QT_TR_NOOP("&Status bar")};

// The window's title: %1 the issue's number, %2 its title, %3 the client's name.
inline constexpr Text WindowTitleIssue{QT_TR_NOOP("Issue %1: %2 – %3")};
inline constexpr Text WindowTitleNewIssue{QT_TR_NOOP("New issue – %1")};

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
inline constexpr Text ThreadName{QT_TR_NOOP("Thread of notes")};
inline constexpr Text ThreadDescription{QT_TR_NOOP("The notes of the issue being changed, above the new note")};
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
inline constexpr Text NoteWithheld{
    QT_TR_NOOP("[This note holds %1 and was not loaded: \"Load anyway\" (Ctrl+L) in this box shows it.]")};
inline constexpr Text LoadAnyway{QT_TR_NOOP("Load anyway")};
inline constexpr Text NotesNotLoaded{QT_TR_NOOP("Error: The notes of issue %1 could not be read from the database.")};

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
inline constexpr Text DependsOnMalformed{
    QT_TR_NOOP("Error: Depends on takes issue numbers separated by single spaces (such as 12 14)! "
               "Please correct it and try again.")};
inline constexpr Text CcListMalformed{
    QT_TR_NOOP("Error: CC List takes e-mail addresses separated by single spaces (such as "
               "ada@example.org bob@example.org)! Please correct it and try again.")};
// %1 the numbers, separated by commas.
inline constexpr Text UnknownIssues{
    QT_TR_NOOP("Error: Depends on names issues that do not exist: %1! Please correct it and try again.")};
// What a field that failed its check says next to it.
inline constexpr Text FillInNote{QT_TR_NOOP("Please fill in")};
inline constexpr Text SelectOneNote{QT_TR_NOOP("Please select one")};
inline constexpr Text DependsOnPatternNote{QT_TR_NOOP("Only issue numbers, one space apart")};
inline constexpr Text CcListPatternNote{QT_TR_NOOP("Only e-mail addresses, one space apart")};
// %1 the numbers, separated by commas.
inline constexpr Text UnknownIssuesNote{QT_TR_NOOP("No issue %1")};
// A field the collision dialog asks about; %1 the value stored now.
inline constexpr Text ChangedMeanwhileNote{QT_TR_NOOP("Stored now: %1")};
// Between the messages of several failed checks.
inline const QString CheckSeparator = QStringLiteral("\n");

// Questions before what the user typed is left, and at the start after a run that left a note.
inline constexpr Text TypedIssueNotStored{
    QT_TR_NOOP("Your changes to issue %1 and the note you typed are not stored yet. Save them before going on?")};
inline constexpr Text TypedNewIssueNotStored{
    QT_TR_NOOP("The new issue you typed is not stored yet. Save it before going on?")};
inline constexpr Text DraftForIssue{
    QT_TR_NOOP("A note you typed for issue %1 was never stored: the client ended before. "
               "Put it back into the notes box?")};
inline constexpr Text DraftForNewIssue{
    QT_TR_NOOP("A note you typed for a new issue was never stored: the client ended before. "
               "Put it back into the notes box?")};

// Status bar confirmations.
inline constexpr Text IssueStored{QT_TR_NOOP("Issue %1 stored")};
inline constexpr Text OneIssueFound{QT_TR_NOOP("1 issue found")};
inline constexpr Text IssuesFound{QT_TR_NOOP("%1 issues found")};
inline constexpr Text NoIssueMatches{QT_TR_NOOP("No issue matches")};
// %1 the file's path.
inline constexpr Text SavedAs{QT_TR_NOOP("Saved as %1")};
inline constexpr Text IssuePrinted{QT_TR_NOOP("Issue %1 sent to the printer")};

// The list's orders (its header's context menu), how much of a search it shows, and its further rows.
inline constexpr Text SortMenu{QT_TR_NOOP("S&ort")};
inline constexpr Text SortById{QT_TR_NOOP("By &ID")};
inline constexpr Text SortByTitle{QT_TR_NOOP("By &title")};
inline constexpr Text SortByStatus{QT_TR_NOOP("By &status")};
inline constexpr Text SortByImportance{QT_TR_NOOP("By i&mportance")};
inline constexpr Text SortByAssignee{QT_TR_NOOP("By &assignee")};
inline constexpr Text SortByModified{QT_TR_NOOP("By last &change")};
// %1 the issues listed, %2 all those that match.
inline constexpr Text IssuesListedOfAll{QT_TR_NOOP("Issues listed: %1 of %2")};
inline constexpr Text IssuesListed{QT_TR_NOOP("Issues listed: %1")};
inline constexpr Text IssuesListedMoreFollow{QT_TR_NOOP("Issues listed: %1, more follow")};
inline constexpr Text ShowMore{QT_TR_NOOP("Show more")};
inline constexpr Text ShowMoreTip{QT_TR_NOOP("List the next 100 issues (also by scrolling to the end of the list)")};

// An issue number in Depends on, Blocks or a note (#123) that names no issue; %1 the number.
inline constexpr Text LinkedIssueUnknown{QT_TR_NOOP("There is no issue %1.")};
// A saved search names a user the user list no longer holds; %1 the search's name.
inline constexpr Text SavedSearchUserGone{
    QT_TR_NOOP("A user of the saved search \"%1\" is no longer in the user list, so the search goes without that "
               "user.")};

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
