#pragma once

#include "model/IssueUpdate.h"
#include "ui/IssueFormValues.h"
#include "ui/ProgressRunner.h"

#include <QString>
#include <QStringList>

#include <functional>

class CIssueDataItem;
class CIssueDataList;
class CIssueUserList;
struct DatabaseError;

// What the issue session asks of the window that shows it: the form's contents,
// the user's word, the dialogs of the commands, and the run of data operations
// with their progress. The session decides; the view shows.
class IssueSessionView {
public:
    enum class CollisionChoice { BackToEditing, KeepMine, TakeTheirs };
    enum class TypedWorkChoice { Save, Discard, KeepEditing };

    virtual ~IssueSessionView() = default;

    // The form.
    virtual IssueFormValues ReadForm() const = 0;
    virtual QString GetNotesText() const = 0;
    virtual void SetNotesText(const QString& text) = 0;
    // The thread, entry by entry; with withheld, the view offers to load the notes left out.
    virtual void ShowNotes(const QStringList& entries, bool withheld) = 0;
    virtual void SetEditable(bool editable) = 0;
    // Back to "ID#", empty texts and item 0 in every box; the notes box stays.
    virtual void ClearForm() = 0;
    // Every field but the notes box and the attachment names shows issue.
    virtual void ShowIssue(const CIssueDataItem& issue) = 0;
    virtual void SelectNewIssueDefaults(quint32 currentUserId) = 0;
    // With keepChoices the boxes keep the users they show (the criteria of a search).
    virtual void FillUserBoxes(const CIssueUserList& users, bool keepChoices) = 0;
    virtual void SetAttachmentNames(const QString& names) = 0;

    // A confirmation of what a command did, in the status bar.
    virtual void ShowStatus(const QString& text) = 0;

    // The user's word.
    virtual void ShowWarning(const QString& text) = 0;
    virtual void ShowError(const QString& text) = 0;
    virtual void ShowDatabaseFailure(const QString& text, const DatabaseError& error) = 0;
    // The issue being updated was changed by someone else since it was shown.
    // Only the fields asked about are put to the user.
    virtual CollisionChoice AskAboutCollision(const QList<IssueField>& asked, const CIssueDataItem& shown,
                                              const CIssueDataItem& stored, const CIssueUserList& users) = 0;

    // What was typed for the issue (0: a new one) would be left unstored: save it first,
    // throw it away, or go on editing.
    virtual TypedWorkChoice AskAboutTypedWork(quint32 issueId) = 0;
    // A note typed in an earlier run for the issue (0: a new one) was never stored: put it back?
    virtual bool AskToTakeBackDraft(quint32 issueId) = 0;

    // The commands whose dialogs are the window's.
    virtual void RunAttachmentsDialog(CIssueDataList& issues, CIssueDataItem& issue) = 0;
    virtual void AddDroppedFiles(CIssueDataList& issues, CIssueDataItem& issue, const QStringList& paths) = 0;
    virtual void SaveIssueAsHtml(const CIssueDataItem& issue, const QString& notesText) = 0;
    // Exit in Browse or View mode: the window ends its modal run.
    virtual void EndModalRun() = 0;

    // Runs work off the user-interface thread and waits for it, with a progress dialog and
    // its Cancel after showAfterMs; false when the user cancelled.
    virtual bool RunDatabaseWork(const WorkShown& shown, int showAfterMs, const std::function<void()>& work) = 0;
};
