#pragma once

#include "platform/Product.h"

#include <QString>

// Every text the main window shows.
namespace QuilletDlgTexts {

inline const QString Caption = QString::fromUtf16(Product::Name);

// Buttons; the captions that change with the mode are listed once each.
inline const QString Refresh = QStringLiteral("&Refresh");
inline const QString Search = QStringLiteral("&Search");
inline const QString New = QStringLiteral("&New");
inline const QString Insert = QStringLiteral("&Insert");
inline const QString Change = QStringLiteral("&Change");
inline const QString ChangeInNewMode = QStringLiteral("Ch&ange");
inline const QString Update = QStringLiteral("&Update");
inline const QString SaveAs = QStringLiteral("&Save as ...");
inline const QString Print = QStringLiteral("&Print ...");
inline const QString Exit = QStringLiteral("Exit (Esc)");
inline const QString Cancel = QStringLiteral("&Cancel");
inline const QString Attachments = QStringLiteral("&Attachments:");

// Button tooltips, naming each command's keys.
inline const QString RefreshTip = QStringLiteral("Reload the newest issues (F5)");
inline const QString SearchTip = QStringLiteral("Search with the form's fields as criteria (Ctrl+F)");
inline const QString NewTip = QStringLiteral("New issue (Ctrl+N); Insert it (Ctrl+Return)");
inline const QString ChangeTip = QStringLiteral("Change the issue (Ctrl+E or F2); Update it (Ctrl+Return)");
inline const QString SaveAsTip = QStringLiteral("Save the issue as an HTML page (Ctrl+S)");
inline const QString PrintTip = QStringLiteral("Print (Ctrl+P)");
inline const QString ExitTip = QStringLiteral("Exit; while a new or changed issue is entered, Cancel (Esc)");

// Form labels.
inline const QString NoIssueId = QStringLiteral("ID#");
inline const QString Title = QStringLiteral("Title:");
inline const QString Product = QStringLiteral("Product:");
inline const QString Component = QStringLiteral("Component:");
inline const QString Version = QStringLiteral("Version:");
inline const QString Platform = QStringLiteral("Platform:");
inline const QString Status = QStringLiteral("Status:");
inline const QString Importance = QStringLiteral("Importance:");
inline const QString Milestone = QStringLiteral("Milestone:");
inline const QString ReportedBy = QStringLiteral("Reported By:");
inline const QString AssignedTo = QStringLiteral("Assigned To:");
inline const QString QaContact = QStringLiteral("QA Contact:");
inline const QString DependsOn = QStringLiteral("Depends on:");
inline const QString Blocks = QStringLiteral("Blocks:");
inline const QString CcList = QStringLiteral("CC List:");

// Issue list column headers.
inline const QString ColumnIssueId = QStringLiteral("Issue ID");
inline const QString ColumnTitle = QStringLiteral("Title");
inline const QString ColumnStatus = QStringLiteral("Status");
inline const QString ColumnImportance = QStringLiteral("Importance");
inline const QString ColumnAssignedTo = QStringLiteral("Assigned To");

// The window menu.
inline const QString WindowMenu = QStringLiteral("Window menu");
inline const QString MenuMinimize = QStringLiteral("Mi&nimize");
inline const QString MenuClose = QStringLiteral("&Close");
inline const QString MenuAbout = QStringLiteral("&About ...");
inline const QString MenuSettings = QStringLiteral("&Settings ...");

// The notes thread: one entry per note.
inline const QString NoteDateFormat = QStringLiteral("On %B %d, %Y at %H:%M:%S");
inline const QString NoteEntryFormat = QStringLiteral("%1 %2 wrote:\n\n%3\n\n");
// In place of the text of a note too large to read with its issue.
inline const QString NoteWithheld =
    QStringLiteral("[This note holds %1 and was not loaded: \"Load anyway\" (Ctrl+L) in this box shows it.]");
inline const QString LoadAnyway = QStringLiteral("Load anyway");
inline const QString NotesNotLoaded =
    QStringLiteral("Error: The notes of issue %1 could not be read from the database.");

// Checks of the form before Insert and Update, in the order they are made.
inline const QString TitleEmpty =
    QStringLiteral("Error: Title field cannot be empty! Please fill it in and try again.");
inline const QString ProductEmpty =
    QStringLiteral("Error: Product field cannot be empty! Please fill it in and try again.");
inline const QString ComponentEmpty =
    QStringLiteral("Error: Component field cannot be empty! Please fill it in and try again.");
inline const QString VersionEmpty =
    QStringLiteral("Error: Version field cannot be empty! Please fill it in and try again.");
inline const QString PlatformEmpty =
    QStringLiteral("Error: Platform field cannot be empty! Please fill it in and try again.");
inline const QString StatusNull =
    QStringLiteral("Error: Status field cannot be null! Please select one and try again.");
inline const QString ImportanceNull =
    QStringLiteral("Error: Importance field cannot be null! Please select one and try again.");
inline const QString ReportedByEmpty =
    QStringLiteral("Error: Reported By field cannot be empty! Please select one and try again.");
inline const QString AssignedToEmpty =
    QStringLiteral("Error: Assigned To field cannot be empty! Please select one and try again.");
inline const QString QaContactEmpty =
    QStringLiteral("Error: QA Contact field cannot be empty! Please select one and try again.");

// Failures of the database or of stored data.
inline const QString IssueNotStored =
    QStringLiteral("Error: The issue could not be stored in the database, so nothing was saved. "
                   "Your entries are still in the form: please check them and try again.");
inline const QString IssuesNotRead =
    QStringLiteral("Error: The issues could not be read from the database, so the list may be empty or old.");
inline const QString IssuePartsNotRead =
    QStringLiteral("Error: The attachments, notes or Blocks list of issue %1 could not be read from the "
                   "database, so the form shows the issue without them.");
inline const QString SearchFailed =
    QStringLiteral("Error: The search could not be run in the database, so nothing was found.");
// %1 the field's label.
inline const QString HalfCharacter =
    QStringLiteral("Error: The %1 field holds half of a character, which the database cannot store, so nothing was "
                   "saved. Your entries are still in the form: please correct that field and try again.");
inline const QString IssueNotApplied =
    QStringLiteral("Error: The issue was not stored: the database still holds it as it was shown, but took none of "
                   "your changes. Your entries are still in the form: please check them and try again.");
inline const QString IssueOutcomeUnknown =
    QStringLiteral("Error: The connection to the database was lost while the issue was being stored, and no server "
                   "could be asked whether it was. Your entries are still in the form: when you store them again, "
                   "the client first looks whether the issue is already there, so it is never stored twice.");
inline const QString IssueDeleted =
    QStringLiteral("Issue %1 was deleted by someone else, so nothing was stored and no note was saved. "
                   "The list now shows the issues as they are stored.");
inline const QString NoteNotStored =
    QStringLiteral("The issue was stored, but your note was not. It is still in the notes box: "
                   "press Update to try again.");
inline const QString NoteOutcomeUnknown =
    QStringLiteral("The issue was stored, but the connection was lost while your note was being stored, and no "
                   "server could be asked whether it was. It is still in the notes box: press Update to try again; "
                   "the client first looks whether it is already there.");
// Appended to a failure message: the reason the database gave.
inline const QString ServerSaid = QStringLiteral("\n\nThe database said: %1");
inline const QString StoredTimeUnreadable =
    QStringLiteral("Error: A date stored in the database cannot be read (%1). The operation was stopped.");

} // namespace QuilletDlgTexts
