// The command modes of the main window and the editing of issues.
#include "ui/QuilletDlg.h"

#include "controls/UiServices.h"
#include "model/NoteContent.h"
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
    const QString& newCaption;
    bool changeButton;
    const QString& changeCaption;
    bool saveAs;
    bool print;
    const QString& exitCaption;
};

const ModeSetup& SetupOf(CommandMode mode)
{
    static const std::array<ModeSetup, 4> setups{{
        /* Browse */ {false, true, true, true, Texts::New, false, Texts::Change, false, false, Texts::Exit},
        /* New    */ {false, true, false, true, Texts::Insert, false, Texts::ChangeInNewMode, false, false, Texts::Cancel},
        /* Change */ {true, true, false, false, Texts::New, true, Texts::Update, false, false, Texts::Cancel},
        /* View   */ {true, true, false, true, Texts::New, true, Texts::Change, true, true, Texts::Exit},
    }};
    return setups[mode];
}

// The form's values as an issue; a user name that is not found leaves its role empty.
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
    item.SetReporter(users.FindUserByName(values.reporter));
    item.SetResolver(users.FindUserByName(values.resolver));
    item.SetConfirmer(users.FindUserByName(values.confirmer));
    item.SetDependencies(values.dependencies);
    item.SetDistribution(values.distribution);
}

// Whether a search with these criteria would add any condition.
bool HasCriterion(const CIssueDataItem& criteria)
{
    return !criteria.GetTitle().isEmpty() || !criteria.GetProduct().isEmpty() ||
           !criteria.GetComponent().isEmpty() || !criteria.GetVersion().isEmpty() ||
           !criteria.GetPlatform().isEmpty() || criteria.m_nStatus != 0 || criteria.m_nImportance != 0 ||
           !criteria.GetMilestone().isEmpty() || criteria.GetReporter() || criteria.GetResolver() ||
           criteria.GetConfirmer() || !criteria.GetDependencies().isEmpty() ||
           !criteria.GetDistribution().isEmpty();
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
    case Command::SaveAs:
        SaveAsHtml();
        break;
    case Command::Print:
        break;
    case Command::Attachments:
        OpenAttachments();
        break;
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
        m_pForm->SelectNewIssueDefaults(m_IssueDataList.GetUserList().GetCurrentUserName());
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
    bool found = false;
    const bool finished = RunWithProgress(this, WorkShown{ProgressTexts::Searching, QString()}, ProgressDelayMs,
                                          [&] { found = m_IssueDataList.Search(&criteria); });
    if (found && finished)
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

    WaitCursor wait;
    const bool stored = nID == 0 ? m_IssueDataList.InsertItem(item) : m_IssueDataList.UpdateItem(item);
    if (!stored) {
        // The mode and the form stay as the user left them; no note is saved.
        UiServices::ShowMessage(this, QMessageBox::Critical, Texts::Caption, Texts::IssueNotStored);
        return false;
    }
    // Update copies fields only, so the element keeps its notes and attachments;
    // after Insert the issue shown before lets go of its own.
    if (item.m_nID != m_nSelectedIssueID)
        SelectIssue(item.m_nID);
    SaveTypedNote();
    RefreshIssueList(false);
    ShowSelectedIssue();
    return true;
}

void CQuilletDlg::SaveTypedNote()
{
    const QString text = TrimNoteText(m_pForm->GetNotesText());
    CIssueDataItem* issue = SelectedIssue();
    if (text.isEmpty() || !issue)
        return;
    const CIssueUserList& users = m_IssueDataList.GetUserList();
    const QByteArray content = NoteContentFromText(text);
    CIssueNoteItem note;
    note.m_nIssueID = issue->m_nID;
    note.SetAuthor(users.FindUserByID(users.GetCurrentUserID()));
    note.m_nSize = static_cast<quint32>(content.size());
    note.SetContent(&content);
    issue->GetNoteList().InsertIssueNote(note);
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
