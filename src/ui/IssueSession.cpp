#include "ui/IssueSession.h"

#include "model/NoteContent.h"
#include "platform/TimeConversionError.h"
#include "ui/CollisionRows.h"
#include "ui/DatabaseRunner.h"
#include "ui/IssueSessionView.h"
#include "ui/NoteDraft.h"
#include "ui/NotesText.h"
#include "ui/ProgressTexts.h"
#include "ui/QuilletDlgTexts.h"

namespace Texts = QuilletDlgTexts;

namespace {

// The form's values as an issue; a user that is not found leaves its role empty.
void FillIssueFromForm(const IssueFormValues& values, const CIssueUserList& users, CIssueDataItem& item)
{
    item.SetTitle(values.title);
    item.SetProduct(values.product);
    item.SetComponent(values.component);
    item.SetVersion(values.version);
    item.SetPlatform(values.platform);
    item.m_nStatus = values.status;
    item.m_nImportance = values.importance;
    item.SetMilestone(values.milestone);
    // By id: the names of two users may differ only in letter case.
    item.SetReporter(values.reporterId != 0 ? users.FindUserByID(values.reporterId) : nullptr);
    item.SetResolver(values.resolverId != 0 ? users.FindUserByID(values.resolverId) : nullptr);
    item.SetConfirmer(values.confirmerId != 0 ? users.FindUserByID(values.confirmerId) : nullptr);
    item.SetDependencies(values.dependencies);
    item.SetDistribution(values.distribution);
}

// Whether a search with these criteria would add any condition.
bool HasCriterion(const CIssueDataItem& criteria)
{
    return !criteria.GetTitle().isEmpty() || !criteria.GetProduct().isEmpty() || !criteria.GetComponent().isEmpty() ||
           !criteria.GetVersion().isEmpty() || !criteria.GetPlatform().isEmpty() || criteria.m_nStatus != 0 ||
           criteria.m_nImportance != 0 || !criteria.GetMilestone().isEmpty() || criteria.GetReporter() ||
           criteria.GetResolver() || criteria.GetConfirmer() || !criteria.GetDependencies().isEmpty() ||
           !criteria.GetDistribution().isEmpty();
}

} // namespace

struct CIssueSession::StartResults {
    CIssueDataList issues;
    bool userIdentified = false;
    bool issuesLoaded = false;
};

CIssueSession::CIssueSession(IssueSessionView& view, QObject* parent) : QObject(parent), m_View(view) {}

CIssueSession::~CIssueSession()
{
    // What the reads ask of the user-interface thread is done while waiting; what they found
    // or threw goes unused.
    if (!m_StartReads)
        return;
    try {
        Await(*std::exchange(m_StartReads, std::nullopt));
    } catch (...) {
    }
}

void CIssueSession::StartReads()
{
    m_StartReads = RunOffUiThread([] {
        auto reads = std::make_shared<StartResults>();
        reads->userIdentified = reads->issues.GetUserList().IdentifyCurrentUser();
        reads->issuesLoaded = reads->userIdentified && reads->issues.LoadAll();
        return reads;
    });
}

bool CIssueSession::TakeStartReads()
{
    m_nNewMode = CommandMode::ModeBrowse;
    m_nSelectedIssueID = 0;
    m_nCurrentMode = CommandMode::ModeView; // so that Begin applies the Browse set-up in full
    const std::shared_ptr<StartResults> reads = Await(*std::exchange(m_StartReads, std::nullopt));
    if (!reads->userIdentified)
        return false;
    m_ListModel.ChangeRows([&] { m_IssueDataList = std::move(reads->issues); });
    ReportFailedRead(Texts::IssuesNotRead);
    return reads->issuesLoaded;
}

void CIssueSession::Begin()
{
    // Taken before the Browse set-up, which forgets any draft.
    const std::optional<NoteDraft> draft = NoteDraft::Load();
    RefreshIssueList(false);
    m_bStarted = true;
    DispatchCommand(Command::NoSelection);
    if (draft)
        OfferDraft(*draft);
}

void CIssueSession::OfferDraft(const NoteDraft& draft)
{
    if (!m_View.AskToTakeBackDraft(draft.issueId))
        return;
    // An issue no longer listed gets its note back as the first note of a new one.
    if (draft.issueId != 0 && m_IssueDataList.FindItem(draft.issueId)) {
        OnClickIssueList(draft.issueId);
        DispatchCommand(Command::Change);
    } else {
        DispatchCommand(Command::New);
    }
    if (IsEditing()) {
        m_View.SetNotesText(draft.text);
        NotesEdited();
    }
}

bool CIssueSession::IsEditing() const
{
    return m_nCurrentMode == CommandMode::ModeNew || m_nCurrentMode == CommandMode::ModeChange;
}

bool CIssueSession::HasTypedWork() const
{
    return IsEditing() && (!TrimNoteText(m_View.GetNotesText()).isEmpty() || m_View.ReadForm() != m_EditStart);
}

bool CIssueSession::LeaveEdit()
{
    if (!HasTypedWork())
        return true;
    const bool isNew = m_nCurrentMode == CommandMode::ModeNew;
    switch (m_View.AskAboutTypedWork(isNew ? 0 : m_nSelectedIssueID)) {
    case IssueSessionView::TypedWorkChoice::Save: {
        const bool stored = isNew ? InsertIssue() : UpdateIssue();
        if (stored)
            SetUpMode(CommandMode::ModeView);
        // A failed store may have changed the mode (an issue deleted meanwhile).
        m_nCurrentMode = m_nNewMode;
        return stored;
    }
    case IssueSessionView::TypedWorkChoice::Discard: NoteDraft::Forget(); return true;
    case IssueSessionView::TypedWorkChoice::KeepEditing: break;
    }
    return false;
}

void CIssueSession::CancelEdit()
{
    if (IsEditing())
        DispatchCommand(Command::Exit);
}

bool CIssueSession::MayEnd()
{
    return LeaveEdit();
}

void CIssueSession::NotesEdited()
{
    if (!IsEditing())
        return;
    const QString text = m_View.GetNotesText();
    if (TrimNoteText(text).isEmpty())
        NoteDraft::Forget();
    else
        NoteDraft{m_nCurrentMode == CommandMode::ModeNew ? 0 : m_nSelectedIssueID, text}.Keep();
}

void CIssueSession::RunCommand(const std::function<void()>& command)
{
    try {
        command();
    } catch (const TimeConversionError& error) {
        m_View.ShowError(Texts::StoredTimeUnreadable.arg(QString::fromUtf8(error.what())));
        // What the stopped command loaded may be incomplete: show nothing of it.
        SelectIssue(0);
        if (m_bStarted) {
            FillIssueRows();
            EnterBrowseAnew();
        }
    }
}

void CIssueSession::DispatchCommand(int nCommand)
{
    // What this window stores is not reported back to it as someone else's change.
    const bool stores = (nCommand == Command::New && m_nCurrentMode == CommandMode::ModeNew) ||
                        (nCommand == Command::Change && m_nCurrentMode == CommandMode::ModeChange) ||
                        nCommand == Command::Attachments;
    if (stores && m_nSelectedIssueID != 0)
        emit storingIssue(m_nSelectedIssueID);
    switch (nCommand) {
    case Command::Refresh:
        if (!LeaveEdit())
            break;
        RefreshIssueList(true);
        if (m_nCurrentMode != CommandMode::ModeBrowse)
            SetUpMode(CommandMode::ModeBrowse);
        break;
    case Command::Search:
        // The user boxes go on showing the criteria that found the list.
        if (SearchIssues()) {
            RefreshIssueList(false, true);
            const int found = m_ListModel.rowCount();
            m_View.ShowStatus(found == 0   ? Texts::NoIssueMatches
                              : found == 1 ? Texts::OneIssueFound
                                           : Texts::IssuesFound.arg(found));
        }
        break;
    case Command::New:
        if (m_nCurrentMode != CommandMode::ModeNew) {
            if (LeaveEdit())
                SetUpMode(CommandMode::ModeNew);
        } else if (InsertIssue())
            SetUpMode(CommandMode::ModeView);
        break;
    case Command::Change:
        if (m_nCurrentMode == CommandMode::ModeChange) {
            if (UpdateIssue())
                SetUpMode(CommandMode::ModeView);
        } else if (SelectedIssue() && LeaveEdit()) {
            SetUpMode(CommandMode::ModeChange);
        }
        break;
    case Command::SaveAs:
        if (const CIssueDataItem* issue = SelectedIssue())
            m_View.SaveIssueAsHtml(*issue, m_View.GetNotesText());
        break;
    case Command::Print: break;
    case Command::Attachments: OpenAttachments(); break;
    case Command::Exit:
        // Cancel, after what was typed was saved or discarded.
        if (IsEditing()) {
            if (LeaveEdit())
                SetUpMode(CommandMode::ModeBrowse);
        } else
            m_View.EndModalRun();
        break;
    case Command::Selected:
        ShowSelectedIssue();
        if (m_nCurrentMode != CommandMode::ModeView)
            SetUpMode(CommandMode::ModeView);
        break;
    default:
        if (m_nCurrentMode != CommandMode::ModeBrowse)
            SetUpMode(CommandMode::ModeBrowse);
        break;
    }
    // A set-up stores the mode it enters in m_nNewMode and leaves m_nCurrentMode alone,
    // so that everything the command does until its end (the form-clearing step, the
    // checks of a store that may fall back to Change) still sees the mode the command
    // started in; only the finished command makes the new mode current. A command that
    // ran no set-up leaves both as they were.
    m_nCurrentMode = m_nNewMode;
    if (stores && m_nCurrentMode == CommandMode::ModeView)
        emit storingIssue(m_nSelectedIssueID);
    // The highlighted row is the issue the form shows, and none when it shows none.
    const bool showsIssue = m_nCurrentMode == CommandMode::ModeView || m_nCurrentMode == CommandMode::ModeChange;
    emit highlightChanged(showsIssue ? m_nSelectedIssueID : 0);
}

void CIssueSession::EnterBrowseAnew()
{
    m_nCurrentMode = CommandMode::ModeView;
    m_nNewMode = CommandMode::ModeBrowse;
    DispatchCommand(Command::NoSelection);
}

CIssueDataItem* CIssueSession::SelectedIssue()
{
    return m_nSelectedIssueID != 0 ? m_IssueDataList.FindItem(m_nSelectedIssueID) : nullptr;
}

void CIssueSession::SelectIssue(quint32 nID)
{
    // Only the selected issue holds its notes and attachments.
    if (CIssueDataItem* previous = SelectedIssue()) {
        previous->GetFileList().RemoveAll();
        previous->GetNoteList().RemoveAll();
    }
    m_nSelectedIssueID = nID;
}

bool CIssueSession::RunDatabaseWork(const WorkShown& shown, const std::function<void()>& work)
{
    return m_View.RunDatabaseWork(shown, ProgressDelayMs, work);
}

void CIssueSession::OnClickIssueList(quint32 nClickedID)
{
    if (!LeaveEdit()) {
        // The list goes back to the issue being edited.
        emit highlightChanged(m_nCurrentMode == CommandMode::ModeChange ? m_nSelectedIssueID : 0);
        return;
    }
    SelectIssue(m_IssueDataList.FindItem(nClickedID) ? nClickedID : 0);
    const quint32 id = m_nSelectedIssueID;
    if (id == 0) {
        EnterBrowseAnew();
        return;
    }
    // Read into lists of their own, which the issue takes once they are complete.
    const CIssueUserList users(m_IssueDataList.GetUserList());
    CIssueFileList files;
    CIssueNoteList notes;
    Result<> notesRead = Result<>::Failed();
    Result<QString> blocks = Result<QString>::Failed();
    // The attachments come with their contents, which may be large.
    const bool finished = RunDatabaseWork({ProgressTexts::Reading, ProgressTexts::IssueSubject.arg(id)}, [&] {
        files.LoadIssueFiles(id, &users);
        notesRead = notes.LoadIssueNotes(id, &users);
        blocks = CIssueDataList::LoadBlocks(id);
    });
    CIssueDataItem* issue = SelectedIssue();
    if (!finished || !issue) {
        // Stopped by the user: nothing half-read is shown.
        SelectIssue(0);
        EnterBrowseAnew();
        return;
    }
    issue->GetFileList() = std::move(files);
    issue->GetNoteList() = std::move(notes);
    issue->m_strBlocks = blocks ? blocks.Value() : QString();
    DispatchCommand(Command::Selected);
    // The form shows the issue also without them; the first failure says why.
    for (const DatabaseError* error : {&issue->GetFileList().LastError(), &notesRead.Error(), &blocks.Error()}) {
        if (!error->IsEmpty()) {
            m_View.ShowDatabaseFailure(Texts::IssuePartsNotRead.arg(id), *error);
            break;
        }
    }
}

void CIssueSession::RefreshIssueList(bool bReload, bool bKeepUserChoices)
{
    if (bReload) {
        // The reload ends the selection.
        m_nSelectedIssueID = 0;
        if (ReplaceIssues({ProgressTexts::Reading, QString()}, [](CIssueDataList& issues) { issues.LoadAll(); }))
            ReportFailedRead(Texts::IssuesNotRead);
        emit listReloaded();
    }
    m_View.FillUserBoxes(m_IssueDataList.GetUserList(), bKeepUserChoices);
    FillIssueRows();
}

bool CIssueSession::ReplaceIssues(const WorkShown& shown, const std::function<void(CIssueDataList&)>& load)
{
    CIssueDataList loaded;
    const bool finished = RunDatabaseWork(shown, [&] { load(loaded); });
    m_ListModel.ChangeRows([&] { m_IssueDataList.TakeContents(std::move(loaded)); });
    return finished;
}

void CIssueSession::FillIssueRows()
{
    m_ListModel.ChangeRows([] {});
    emit rowsFilled();
}

void CIssueSession::ShowSelectedIssue()
{
    const CIssueDataItem* issue = SelectedIssue();
    if (!issue)
        return;
    m_View.ShowIssue(*issue);
    emit issueShown(issue->m_nID);
    BuildNotesText();
    ShowAttachmentNames();
}

void CIssueSession::BuildNotesText()
{
    if (const CIssueDataItem* issue = SelectedIssue())
        m_View.ShowNotes(BuildNotesEntries(issue->GetNoteList()), HasWithheldNotes(issue->GetNoteList()));
}

void CIssueSession::LoadNotesAnyway()
{
    CIssueDataItem* issue = SelectedIssue();
    if (!issue)
        return;
    DatabaseError error;
    if (!LoadWithheldNotes(issue->GetNoteList(), error))
        m_View.ShowDatabaseFailure(Texts::NotesNotLoaded.arg(issue->m_nID), error);
    BuildNotesText();
}

void CIssueSession::ShowAttachmentNames()
{
    const CIssueDataItem* issue = SelectedIssue();
    if (!issue)
        return;
    QStringList names;
    const CIssueFileList& files = issue->GetFileList();
    for (int index = 0; index < files.GetSize(); ++index)
        names.append(files.GetAt(index)->GetFileName());
    m_View.SetAttachmentNames(names.join(u' '));
}

void CIssueSession::SetUpMode(CommandMode mode)
{
    emit modeChanged(mode);
    m_nNewMode = mode;
    SetFormEditable(mode != CommandMode::ModeView);
    if (mode == CommandMode::ModeNew)
        m_View.SelectNewIssueDefaults(m_IssueDataList.GetUserList().GetCurrentUserID());
    if (mode == CommandMode::ModeNew || mode == CommandMode::ModeChange)
        m_EditStart = m_View.ReadForm();
    else
        NoteDraft::Forget(); // the edit is over: stored, saved or discarded
}

void CIssueSession::SetFormEditable(bool bEditable)
{
    m_View.SetEditable(bEditable);
    if (!bEditable)
        return;
    if (m_nNewMode != CommandMode::ModeChange)
        m_View.ClearForm();
    m_View.SetNotesText(QString());
}

bool CIssueSession::SearchIssues()
{
    auto criteria = std::make_shared<CIssueDataItem>();
    FillIssueFromForm(m_View.ReadForm(), m_IssueDataList.GetUserList(), *criteria);
    if (!HasCriterion(*criteria))
        return false;

    // The search replaces every element and ends the selection.
    m_nSelectedIssueID = 0;
    bool searched = false;
    const bool finished = ReplaceIssues({ProgressTexts::Searching, QString()},
                                        [&](CIssueDataList& issues) { searched = issues.Search(criteria.get()); });
    // A search the user stopped needs no explanation.
    if (finished)
        ReportFailedRead(Texts::SearchFailed);
    return searched && finished;
}

bool CIssueSession::InsertIssue()
{
    return StoreIssue(0);
}

bool CIssueSession::UpdateIssue()
{
    return m_nSelectedIssueID != 0 && StoreIssue(m_nSelectedIssueID);
}

bool CIssueSession::StoreIssue(quint32 nID)
{
    const IssueFormValues values = m_View.ReadForm();
    if (const QString failed = FirstFailedCheck(values); !failed.isEmpty()) {
        m_View.ShowWarning(failed);
        return false;
    }
    CIssueDataItem item;
    item.m_nID = nID;
    FillIssueFromForm(values, m_IssueDataList.GetUserList(), item);
    if (const std::optional<IssueField> half = FieldWithHalfCharacter(item)) {
        // The server would refuse the whole statement; the form stays as the user left it.
        m_View.ShowDatabaseFailure(Texts::HalfCharacter.arg(FieldName(*half)), DatabaseError());
        return false;
    }
    if (!(nID == 0 ? InsertOverNothing(item) : UpdateOverShownIssue(item)))
        return false;
    // Update copies fields only, so the element keeps its notes and attachments;
    // after Insert the issue shown before lets go of its own.
    if (item.m_nID != m_nSelectedIssueID)
        SelectIssue(item.m_nID);
    const QString typedNote = m_View.GetNotesText();
    const bool noteStored = SaveTypedNote();
    RefreshIssueList(false);
    ShowSelectedIssue();
    m_View.ShowStatus(Texts::IssueStored.arg(item.m_nID));
    if (noteStored)
        return true;
    // The issue is stored; the note waits in the notes box of the stored issue for another try,
    // which stores the issue over itself and the note once.
    SetUpMode(CommandMode::ModeChange);
    m_View.SetNotesText(typedNote);
    return false;
}

bool CIssueSession::InsertOverNothing(CIssueDataItem& item)
{
    Result<> inserted = Result<>::Failed();
    RunDatabaseWork({ProgressTexts::Storing, QString()}, [&] { inserted = CIssueDataList::StoreNewItem(item); });
    if (!inserted) {
        // The mode and the form stay as the user left them; no note is saved.
        m_View.ShowDatabaseFailure(inserted.OutcomeUnknown() ? Texts::IssueOutcomeUnknown : Texts::IssueNotStored,
                                   inserted.Error());
        return false;
    }
    m_ListModel.ChangeRows([&] { m_IssueDataList.AddStoredItem(item); });
    return true;
}

bool CIssueSession::UpdateOverShownIssue(CIssueDataItem& item)
{
    const CIssueDataItem* shown = SelectedIssue();
    // Once the user chose to keep the own changes, they go over the row as it was then.
    std::unique_ptr<CIssueDataItem> overwritten;
    while (shown) {
        Result<IssueUpdate> result = Result<IssueUpdate>::Failed();
        {
            // The work has copies of its own: the shown issue and the users stay the window's.
            CIssueDataItem shownCopy;
            shownCopy.CopyFrom(*shown);
            const CIssueUserList users(m_IssueDataList.GetUserList());
            RunDatabaseWork({ProgressTexts::Storing, ProgressTexts::IssueSubject.arg(item.m_nID)},
                            [&] { result = CIssueDataList::StoreOverShown(item, shownCopy, users); });
        }
        if (!result || (result.Value().outcome == IssueUpdate::Stored && !m_IssueDataList.CopyIntoElement(item))) {
            // The mode, the form and the typed note stay as the user left them.
            m_View.ShowDatabaseFailure(Texts::IssueNotStored, result.Error());
            return false;
        }
        IssueUpdate& update = result.Value();
        switch (update.outcome) {
        case IssueUpdate::Stored: m_ListModel.IssueChanged(item.m_nID); return true;
        case IssueUpdate::NotApplied:
            // The mode, the form and the typed note stay as the user left them.
            m_View.ShowDatabaseFailure(Texts::IssueNotApplied, DatabaseError());
            return false;
        case IssueUpdate::Deleted:
            m_View.ShowWarning(Texts::IssueDeleted.arg(item.m_nID));
            RefreshIssueList(true);
            SetUpMode(CommandMode::ModeBrowse);
            return false;
        case IssueUpdate::ChangedByOthers: {
            // What only the others changed is taken over; only fields both changed are asked about.
            const QList<IssueField> asked = MergeOthersChanges(*shown, *update.stored, item);
            if (asked.isEmpty()) {
                // The merge goes over the row as it is now, as guarded as any Update.
                overwritten = std::move(update.stored);
                shown = overwritten.get();
                break;
            }
            ShowInForm(item);
            switch (m_View.AskAboutCollision(asked, *shown, *update.stored, m_IssueDataList.GetUserList())) {
            case IssueSessionView::CollisionChoice::KeepMine:
                overwritten = std::move(update.stored);
                shown = overwritten.get();
                break;
            case IssueSessionView::CollisionChoice::TakeTheirs:
                for (const IssueField field : asked)
                    CopyField(field, *update.stored, item);
                TakeStoredIssue(*update.stored);
                ShowInForm(item);
                return false;
            case IssueSessionView::CollisionChoice::BackToEditing: return false;
            }
            break;
        }
        }
    }
    return false;
}

void CIssueSession::ShowInForm(CIssueDataItem& item)
{
    if (const CIssueDataItem* issue = SelectedIssue())
        item.m_strBlocks = issue->m_strBlocks;
    m_View.ShowIssue(item);
}

void CIssueSession::TakeStoredIssue(const CIssueDataItem& stored)
{
    CIssueDataItem* issue = SelectedIssue();
    if (!issue)
        return;
    // Blocks is not part of the row; the notes and attachments stay with the element.
    const QString blocks = issue->m_strBlocks;
    m_ListModel.ChangeRows([&] { issue->CopyFrom(stored); });
    issue->m_strBlocks = blocks;
    const QString typedNote = m_View.GetNotesText();
    RefreshIssueList(false);
    m_View.ShowIssue(*issue);
    m_View.SetNotesText(typedNote);
}

bool CIssueSession::SaveTypedNote()
{
    const QString text = TrimNoteText(m_View.GetNotesText());
    CIssueDataItem* issue = SelectedIssue();
    if (text.isEmpty() || !issue)
        return true;
    const CIssueUserList& users = m_IssueDataList.GetUserList();
    const QByteArray content = NoteContentFromText(text);
    CIssueNoteItem note;
    note.m_nIssueID = issue->m_nID;
    note.SetAuthor(users.FindUserByID(users.GetCurrentUserID()));
    note.m_nSize = static_cast<quint32>(content.size());
    note.SetContent(&content);
    Result<> stored = Result<>::Failed();
    RunDatabaseWork({ProgressTexts::Storing, ProgressTexts::IssueSubject.arg(note.m_nIssueID)},
                    [&] { stored = CIssueNoteList::StoreNote(note); });
    if (stored) {
        issue->GetNoteList().Append(note);
        return true;
    }
    m_View.ShowDatabaseFailure(stored.OutcomeUnknown() ? Texts::NoteOutcomeUnknown : Texts::NoteNotStored,
                               stored.Error());
    return false;
}

// A load or search reads no rows also when its query fails; the list's last error tells.
void CIssueSession::ReportFailedRead(const QString& text)
{
    if (!m_IssueDataList.LastError().IsEmpty())
        m_View.ShowDatabaseFailure(text, m_IssueDataList.LastError());
}

void CIssueSession::OpenAttachments()
{
    CIssueDataItem* issue = SelectedIssue();
    if (!issue)
        return;
    m_View.RunAttachmentsDialog(m_IssueDataList, *issue);
    // The dialog changes the issue's attachments directly.
    ShowAttachmentNames();
}

void CIssueSession::AddDroppedFiles(const QStringList& paths)
{
    RunCommand([&] {
        CIssueDataItem* issue = SelectedIssue();
        if (!issue)
            return;
        emit storingIssue(issue->m_nID);
        m_View.AddDroppedFiles(m_IssueDataList, *issue, paths);
        ShowAttachmentNames();
    });
}
