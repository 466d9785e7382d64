#pragma once

#include "model/IssueDataList.h"
#include "ui/CommandMode.h"
#include "ui/DatabaseRunner.h"
#include "ui/IssueFormValues.h"
#include "ui/IssueListModel.h"
#include "ui/ProgressRunner.h"

#include <QObject>
#include <QStringList>

#include <functional>

class IssueSessionView;
struct NoteDraft;

// The main window's work without its widgets: the issue collection and the list
// model over it, the selected issue (by id), the command mode and every command
// (DispatchCommand), the store of issues and notes with the collision of two
// changes. What the user sees and is asked goes through the view.
class CIssueSession : public QObject {
    Q_OBJECT

public:
    explicit CIssueSession(IssueSessionView& view, QObject* parent = nullptr);
    // Waits for the start's reads, should they still run.
    ~CIssueSession() override;

    // Starts identifying the user and loading the issues off the user-interface thread,
    // so that they go on while the window is built and first painted.
    void StartReads();
    // Takes what the start's reads found, waiting for them; false (the window stays as it was
    // built) when the user or the issues could not be read.
    bool TakeStartReads();
    // The list shows the loaded issues and the window enters Browse mode.
    void Begin();
    bool Started() const { return m_bStarted; }

    // The mode machine: every button ends up here. A command that leaves what the user typed
    // in New or Change mode asks first (LeaveEdit).
    void DispatchCommand(int nCommand);
    // Esc: Cancel while an issue is being entered, else nothing; it never ends the client.
    void CancelEdit();
    // The end of the session (Quit, the close box): true when nothing typed would be lost,
    // or the user saved or discarded it.
    bool MayEnd();
    // The user typed in the notes box: the kept draft follows it.
    void NotesEdited();
    // The list's choice: the issue of the chosen row, or 0 for none (a click on empty space).
    void OnClickIssueList(quint32 nClickedID);
    // Reads the notes of the shown issue that were left in the database for their size.
    void LoadNotesAnyway();
    // Files dropped onto the attachment names are added as the attachments dialog adds them.
    void AddDroppedFiles(const QStringList& paths);
    // Runs one user action; a stored time that cannot be read ends it with a message.
    void RunCommand(const std::function<void()>& command);

    CommandMode CurrentMode() const { return m_nCurrentMode; }
    CIssueDataList& IssueDataList() { return m_IssueDataList; }
    CIssueListModel& ListModel() { return m_ListModel; }
    // The element of the selected issue, or none.
    CIssueDataItem* SelectedIssue();

signals:
    // A mode's set-up ran: the buttons follow it.
    void modeChanged(CommandMode mode);
    // The list highlights the row of this issue (0: none).
    void highlightChanged(quint32 issueId);
    // The form shows this issue (afresh).
    void issueShown(quint32 issueId);
    // The list was read again from the server.
    void listReloaded();
    // The list's rows were filled again.
    void rowsFilled();
    // This window is about to store, or has stored, a change of the issue.
    void storingIssue(quint32 issueId);

private:
    bool IsEditing() const;
    // Something typed in New or Change mode: a note, or a field changed since the mode's set-up.
    bool HasTypedWork() const;
    // Asks before what was typed is left: true when the user saved it (and it was stored) or
    // discarded it, or nothing was typed; false when the edit stays as it is.
    bool LeaveEdit();
    // A note kept from an earlier run that ended before storing it is offered back.
    void OfferDraft(const NoteDraft& draft);
    // Selects the issue with that id (0: none).
    void SelectIssue(quint32 nID);
    // Back to Browse with the Browse set-up applied in full.
    void EnterBrowseAnew();
    // With bKeepUserChoices the three user boxes keep what they show (the criteria of a search).
    void RefreshIssueList(bool bReload, bool bKeepUserChoices = false);
    // Loads the issues off the user-interface thread with load, then the list shows them;
    // false when the user cancelled.
    bool ReplaceIssues(const WorkShown& shown, const std::function<void(CIssueDataList&)>& load);
    void FillIssueRows();
    void ShowSelectedIssue();
    void ShowAttachmentNames();
    void BuildNotesText();

    void SetUpMode(CommandMode mode);
    void SetFormEditable(bool bEditable);
    bool SearchIssues();
    bool InsertIssue();
    bool UpdateIssue();
    // Stores the form over a work issue (id 0: a new one); the shared part of Insert and Update.
    bool StoreIssue(quint32 nID);
    // Stores item as a new issue; false (after telling why) when nothing was stored.
    bool InsertOverNothing(CIssueDataItem& item);
    // Stores item over the selected issue unless someone else changed that issue since it was
    // shown; on such a change what only they changed is merged in, and the user decides only
    // about the fields both changed. False when nothing was stored.
    bool UpdateOverShownIssue(CIssueDataItem& item);
    // The selected issue takes the values stored now; the form shows them, the typed note stays.
    void TakeStoredIssue(const CIssueDataItem& stored);
    // The form shows item (a merge) with the Blocks of the selected issue.
    void ShowInForm(CIssueDataItem& item);
    // Stores the typed note, if any; false (after telling why) when the server refused it.
    bool SaveTypedNote();
    // Runs work off the user-interface thread with the progress of the view; false when cancelled.
    bool RunDatabaseWork(const WorkShown& shown, const std::function<void()>& work);
    void ReportFailedRead(const QString& text);
    void OpenAttachments();

    IssueSessionView& m_View;
    CIssueDataList m_IssueDataList;
    CIssueListModel m_ListModel{m_IssueDataList};
    // What the start reads: the user and the issues, into a list of its own.
    struct StartResults;
    std::optional<PendingWork<std::shared_ptr<StartResults>>> m_StartReads;
    // Held by id, so that no reload of the collection leaves it pointing at a freed element.
    quint32 m_nSelectedIssueID = 0;
    CommandMode m_nCurrentMode = CommandMode::ModeView;
    CommandMode m_nNewMode = CommandMode::ModeBrowse;
    bool m_bStarted = false; // the user is known and the issues were loaded
    // The form as the set-up of New or Change mode left it, to tell what the user changed.
    IssueFormValues m_EditStart;
};
