// The command modes of the main window and the editing of issues.
#include "ui/QuilletDlg.h"

#include "controls/UiServices.h"
#include "model/IssueCodes.h"
#include "model/NoteContent.h"
#include "platform/QuitRequest.h"
#include "ui/CollisionDlg.h"
#include "ui/CollisionTexts.h"
#include "ui/FileAttachmentsDlg.h"
#include "ui/IssueForm.h"
#include "ui/IssueHtmlExport.h"
#include "ui/IssueListCtrl.h"
#include "ui/NotesText.h"
#include "ui/ProgressRunner.h"
#include "ui/ProgressTexts.h"
#include "ui/QuilletDlgTexts.h"
#include "ui/WaitCursor.h"

#include <QPushButton>

#include <array>

namespace Texts = QuilletDlgTexts;

namespace {

// What each mode's set-up does to the buttons.
struct ModeSetup {
    bool attachments;
    bool refresh;
    bool search;
    bool newButton;
    Texts::Text newCaption;
    bool changeButton;
    Texts::Text changeCaption;
    bool saveAs;
    bool print;
    Texts::Text exitCaption;
};

const ModeSetup& SetupOf(CommandMode mode)
{
    static const std::array<ModeSetup, 4> setups{{
        /* Browse */ {false, true, true, true, Texts::New, false, Texts::Change, false, false, Texts::Exit},
        /* New    */
        {false, true, false, true, Texts::Insert, false, Texts::ChangeInNewMode, false, false, Texts::Cancel},
        /* Change */ {true, true, false, false, Texts::New, true, Texts::Update, false, false, Texts::Cancel},
        /* View   */ {true, true, false, true, Texts::New, true, Texts::Change, true, true, Texts::Exit},
    }};
    return setups[mode];
}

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

// How a field's value reads in the collision dialog.
QString FieldText(const CIssueDataItem& issue, IssueField field, const CIssueUserList& users)
{
    const auto userText = [&users](const CIssueUserItem* role, quint32 storedId) {
        const quint32 id = role ? role->m_nID : storedId;
        if (id == 0)
            return QString(CollisionTexts::NoUser);
        const CIssueUserItem* user = users.FindUserByID(id);
        return user ? user->GetFullName() : CollisionTexts::UnknownUser.arg(id);
    };
    switch (field) {
    case IssueField::Title: return issue.GetTitle();
    case IssueField::Product: return issue.GetProduct();
    case IssueField::Component: return issue.GetComponent();
    case IssueField::Version: return issue.GetVersion();
    case IssueField::Platform: return issue.GetPlatform();
    case IssueField::Status: return GetStatusText(issue.m_nStatus);
    case IssueField::Importance: return GetImportanceText(issue.m_nImportance);
    case IssueField::Milestone: return issue.GetMilestone();
    case IssueField::Reporter: return userText(issue.GetReporter(), issue.m_storedUserIds.reporter);
    case IssueField::Resolver: return userText(issue.GetResolver(), issue.m_storedUserIds.resolver);
    case IssueField::Confirmer: return userText(issue.GetConfirmer(), issue.m_storedUserIds.confirmer);
    case IssueField::Dependencies: return issue.GetDependencies();
    case IssueField::Distribution: return issue.GetDistribution();
    }
    return QString();
}

// The form's label of a field, without its colon.
QString FieldName(IssueField field)
{
    static const std::array<const Texts::Text*, 13> labels{
        &Texts::Title,     &Texts::Product,    &Texts::Component, &Texts::Version,    &Texts::Platform,
        &Texts::Status,    &Texts::Importance, &Texts::Milestone, &Texts::ReportedBy, &Texts::AssignedTo,
        &Texts::QaContact, &Texts::DependsOn,  &Texts::CcList};
    // Without the mnemonic's marker.
    const QString label = QString(*labels[static_cast<size_t>(field)]).remove(u'&');
    return label.endsWith(u':') ? label.chopped(1) : label;
}

QList<CCollisionDlg::Row> CollisionRows(const CIssueDataItem& shown, const CIssueDataItem& stored,
                                        const CIssueUserList& users)
{
    QList<CCollisionDlg::Row> rows;
    for (const IssueField field : DifferingFields(shown, stored))
        rows.append({FieldName(field), FieldText(shown, field, users), FieldText(stored, field, users)});
    return rows;
}

} // namespace

void CQuilletDlg::DispatchCommand(int nCommand)
{
    switch (nCommand) {
    case Command::Refresh:
        RefreshIssueList(true);
        if (m_nCurrentMode != ModeBrowse)
            SetUpMode(ModeBrowse);
        break;
    case Command::Search:
        // The user boxes go on showing the criteria that found the list.
        if (SearchIssues())
            RefreshIssueList(false, true);
        break;
    case Command::New:
        if (m_nCurrentMode != ModeNew)
            SetUpMode(ModeNew);
        else if (InsertIssue())
            SetUpMode(ModeView);
        break;
    case Command::Change:
        if (m_nCurrentMode == ModeChange) {
            if (UpdateIssue())
                SetUpMode(ModeView);
        } else if (SelectedIssue()) {
            SetUpMode(ModeChange);
        }
        break;
    case Command::SaveAs: SaveAsHtml(); break;
    case Command::Print: break;
    case Command::Attachments: OpenAttachments(); break;
    case Command::Exit:
        if (m_nCurrentMode == ModeNew || m_nCurrentMode == ModeChange)
            SetUpMode(ModeBrowse);
        else
            QDialog::reject();
        break;
    case Command::Selected:
        ShowSelectedIssue();
        if (m_nCurrentMode != ModeView)
            SetUpMode(ModeView);
        break;
    default:
        if (m_nCurrentMode != ModeBrowse)
            SetUpMode(ModeBrowse);
        break;
    }
    m_nCurrentMode = m_nNewMode;
    // The highlighted row is the issue the form shows, and none when it shows none.
    const bool showsIssue = m_nCurrentMode == ModeView || m_nCurrentMode == ModeChange;
    m_pIssueList->HighlightIssue(showsIssue ? m_nSelectedIssueID : 0);
}

void CQuilletDlg::SetUpMode(CommandMode mode)
{
    const ModeSetup& setup = SetupOf(mode);
    m_pForm->GetAttachmentsButton()->setEnabled(setup.attachments);
    m_pRefresh->setEnabled(setup.refresh);
    m_pSearch->setEnabled(setup.search);
    m_pNew->setEnabled(setup.newButton);
    m_pNew->setText(setup.newCaption);
    m_pChange->setEnabled(setup.changeButton);
    m_pChange->setText(setup.changeCaption);
    m_pSaveAs->setEnabled(setup.saveAs);
    m_pPrint->setEnabled(setup.print);
    m_pExit->setEnabled(true);
    m_pExit->setText(setup.exitCaption);
    m_nNewMode = mode;
    SetFormEditable(mode != ModeView);
    if (mode == ModeNew)
        m_pForm->SelectNewIssueDefaults(m_IssueDataList.GetUserList().GetCurrentUserID());
}

void CQuilletDlg::SetFormEditable(bool bEditable)
{
    m_pForm->SetEditable(bEditable);
    if (!bEditable)
        return;
    if (m_nNewMode != ModeChange)
        m_pForm->Clear();
    m_pForm->SetNotesText(QString());
}

bool CQuilletDlg::SearchIssues()
{
    CIssueDataItem criteria;
    FillIssueFromForm(m_pForm->ReadValues(), m_IssueDataList.GetUserList(), criteria);
    if (!HasCriterion(criteria))
        return false;

    WaitCursor wait;
    // The search replaces every element and ends the selection.
    m_nSelectedIssueID = 0;
    bool searched = false;
    const bool finished = RunWithProgress(this, WorkShown{ProgressTexts::Searching, QString()}, ProgressDelayMs,
                                          [&] { searched = m_IssueDataList.Search(&criteria); });
    // A search the user stopped needs no explanation.
    if (finished)
        ReportFailedRead(Texts::SearchFailed);
    if (searched && finished)
        return true;
    // The rows must not outlive the issues they showed.
    FillIssueRows();
    return false;
}

bool CQuilletDlg::InsertIssue()
{
    return StoreIssue(0);
}

bool CQuilletDlg::UpdateIssue()
{
    return m_nSelectedIssueID != 0 && StoreIssue(m_nSelectedIssueID);
}

bool CQuilletDlg::StoreIssue(quint32 nID)
{
    const IssueFormValues values = m_pForm->ReadValues();
    if (const QString failed = FirstFailedCheck(values); !failed.isEmpty()) {
        UiServices::ShowMessage(this, QMessageBox::Warning, Texts::Caption, failed);
        return false;
    }
    CIssueDataItem item;
    item.m_nID = nID;
    FillIssueFromForm(values, m_IssueDataList.GetUserList(), item);

    if (nID == 0) {
        bool inserted = false;
        {
            WaitCursor wait;
            inserted = m_IssueDataList.InsertItem(item);
        }
        if (!inserted) {
            // The mode and the form stay as the user left them; no note is saved.
            ShowDatabaseFailure(m_IssueDataList.LastOutcomeUnknown() ? Texts::IssueOutcomeUnknown
                                                                     : Texts::IssueNotStored,
                                m_IssueDataList.LastError());
            return false;
        }
    } else if (!UpdateOverShownIssue(item)) {
        return false;
    }
    // Update copies fields only, so the element keeps its notes and attachments;
    // after Insert the issue shown before lets go of its own.
    if (item.m_nID != m_nSelectedIssueID)
        SelectIssue(item.m_nID);
    const QString typedNote = m_pForm->GetNotesText();
    const bool noteStored = SaveTypedNote();
    RefreshIssueList(false);
    ShowSelectedIssue();
    if (noteStored)
        return true;
    // The issue is stored; the note waits in the notes box of the stored issue for another try,
    // which stores the issue over itself and the note once.
    SetUpMode(ModeChange);
    m_pForm->SetNotesText(typedNote);
    return false;
}

bool CQuilletDlg::UpdateOverShownIssue(CIssueDataItem& item)
{
    const CIssueDataItem* shown = SelectedIssue();
    // Once the user chose to keep the own changes, they go over the row as it was then.
    std::unique_ptr<CIssueDataItem> overwritten;
    while (shown) {
        IssueUpdateResult result;
        {
            WaitCursor wait;
            result = m_IssueDataList.UpdateItem(item, *shown);
        }
        switch (result.outcome) {
        case IssueUpdateResult::Stored: return true;
        case IssueUpdateResult::Failed:
            // The mode, the form and the typed note stay as the user left them.
            ShowDatabaseFailure(Texts::IssueNotStored, result.error);
            return false;
        case IssueUpdateResult::Deleted:
            UiServices::ShowMessage(this, QMessageBox::Warning, Texts::Caption, Texts::IssueDeleted.arg(item.m_nID));
            RefreshIssueList(true);
            SetUpMode(ModeBrowse);
            return false;
        case IssueUpdateResult::ChangedByOthers: {
            CCollisionDlg collision(item.m_nID, CollisionRows(*shown, *result.stored, m_IssueDataList.GetUserList()),
                                    this);
            switch (collision.exec()) {
            case CCollisionDlg::KeepMine:
                overwritten = std::move(result.stored);
                shown = overwritten.get();
                break;
            case CCollisionDlg::TakeTheirs: TakeStoredIssue(*result.stored); return false;
            default: return false;
            }
            break;
        }
        }
    }
    return false;
}

void CQuilletDlg::TakeStoredIssue(const CIssueDataItem& stored)
{
    CIssueDataItem* issue = SelectedIssue();
    if (!issue)
        return;
    // Blocks is not part of the row; the notes and attachments stay with the element.
    const QString blocks = issue->m_strBlocks;
    issue->CopyFrom(stored);
    issue->m_strBlocks = blocks;
    const QString typedNote = m_pForm->GetNotesText();
    RefreshIssueList(false);
    m_pForm->ShowIssue(*issue);
    m_pForm->SetNotesText(typedNote);
}

bool CQuilletDlg::SaveTypedNote()
{
    const QString text = TrimNoteText(m_pForm->GetNotesText());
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
    CIssueNoteList& notes = issue->GetNoteList();
    if (notes.InsertIssueNote(note))
        return true;
    ShowDatabaseFailure(notes.LastOutcomeUnknown() ? Texts::NoteOutcomeUnknown : Texts::NoteNotStored,
                        notes.LastError());
    return false;
}

// A load or search reads no rows also when its query fails; the list's last error tells.
void CQuilletDlg::ReportFailedRead(const QString& text)
{
    if (!m_IssueDataList.LastError().IsEmpty())
        ShowDatabaseFailure(text, m_IssueDataList.LastError());
}

void CQuilletDlg::ShowDatabaseFailure(const QString& text, const DatabaseError& error)
{
    // After Quit in the connection settings dialog the client ends; nothing more is said.
    if (IsQuitRequested())
        return;
    UiServices::ShowMessage(this, QMessageBox::Critical, Texts::Caption,
                            error.IsEmpty() ? text : text + Texts::ServerSaid.arg(error.Reason()), QMessageBox::Ok,
                            error.IsEmpty() ? QString() : error.Details());
}

void CQuilletDlg::OpenAttachments()
{
    CIssueDataItem* issue = SelectedIssue();
    if (!issue)
        return;
    CFileAttachmentsDlg attachments(m_IssueDataList, *issue, m_TemporaryFiles, this);
    attachments.exec();
    // The dialog changes the issue's attachments directly.
    ShowAttachmentNames();
}

void CQuilletDlg::AddDroppedFiles(const QStringList& paths)
{
    CIssueDataItem* issue = SelectedIssue();
    if (!issue)
        return;
    // The dialog is not shown: its Add does the work and words every refusal.
    CFileAttachmentsDlg attachments(m_IssueDataList, *issue, m_TemporaryFiles, this);
    attachments.AddFiles(paths);
    ShowAttachmentNames();
}

void CQuilletDlg::SaveAsHtml()
{
    if (const CIssueDataItem* issue = SelectedIssue())
        SaveIssueAsHtml(this, *issue, m_pForm->GetNotesText());
}
