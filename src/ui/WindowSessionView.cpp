/*
 * Turns what the issue session asks of its view into calls on the parts of the main window. Calls
 * about the form are passed on to CIssueForm, confirmations go to the status bar, and questions
 * open boxes or dialogs whose answer is translated into the session's own choice types. Database
 * work runs under a wait cursor with a progress display. The object holds only references to the
 * window, the form, the status bar and the list of temporary files, so all four must outlive it.
 */
#include "ui/WindowSessionView.h"

#include "controls/UiServices.h"
#include "db/DatabaseError.h"
#include "model/IssueDataItem.h"
#include "platform/QuitRequest.h"
#include "ui/CollisionRows.h"
#include "ui/FileAttachmentsDlg.h"
#include "ui/IssueForm.h"
#include "ui/IssueHtmlExport.h"
#include "ui/QuilletDlgTexts.h"
#include "ui/WaitCursor.h"

#include <QDialog>
#include <QStatusBar>

namespace Texts = QuilletDlgTexts;

CWindowSessionView::CWindowSessionView(QDialog& window, CIssueForm& form, QStatusBar& statusBar,
                                       QStringList& temporaryFiles)
    : m_Window(window), m_Form(form), m_StatusBar(statusBar), m_TemporaryFiles(temporaryFiles)
{}

IssueFormValues CWindowSessionView::ReadForm() const
{
    return m_Form.ReadValues();
}

QString CWindowSessionView::GetNotesText() const
{
    return m_Form.GetNotesText();
}

void CWindowSessionView::SetNotesText(const QString& text)
{
    m_Form.SetNotesText(text);
}

void CWindowSessionView::ShowNotes(const QStringList& entries, bool withheld)
{
    m_Form.ShowNotes(entries, withheld);
}

void CWindowSessionView::SetEditable(bool editable)
{
    m_Form.SetEditable(editable);
}

void CWindowSessionView::ClearForm()
{
    m_Form.Clear();
}

void CWindowSessionView::ShowIssue(const CIssueDataItem& issue)
{
    m_Form.ShowIssue(issue);
}

void CWindowSessionView::SelectNewIssueDefaults(quint32 currentUserId)
{
    m_Form.SelectNewIssueDefaults(currentUserId);
}

void CWindowSessionView::FillUserBoxes(const CIssueUserList& users, bool keepChoices)
{
    m_Form.FillUserBoxes(users, keepChoices);
}

void CWindowSessionView::SetAttachmentNames(const QString& names)
{
    m_Form.SetAttachmentNames(names);
}

void CWindowSessionView::ShowStatus(const QString& text)
{
    // No timeout is given, so the text stays until another message replaces it or it is cleared.
    m_StatusBar.showMessage(text);
}

void CWindowSessionView::ShowWarning(const QString& text)
{
    UiServices::ShowMessage(&m_Window, QMessageBox::Warning, Texts::Caption, text);
}

void CWindowSessionView::ShowError(const QString& text)
{
    UiServices::ShowMessage(&m_Window, QMessageBox::Critical, Texts::Caption, text);
}

// With an error present, the server's reason is appended to text and its details are handed over
// separately; with an empty error, text is shown alone.
void CWindowSessionView::ShowDatabaseFailure(const QString& text, const DatabaseError& error)
{
    // After Quit in the connection settings dialog the client ends; nothing more is said.
    if (IsQuitRequested())
        return;
    UiServices::ShowMessage(&m_Window, QMessageBox::Critical, Texts::Caption,
                            error.IsEmpty() ? text : text + Texts::ServerSaid.arg(error.Reason()), QMessageBox::Ok,
                            error.IsEmpty() ? QString() : error.Details());
}

IssueSessionView::CollisionChoice CWindowSessionView::AskAboutCollision(const QList<IssueField>& asked,
                                                                        const CIssueDataItem& shown,
                                                                        const CIssueDataItem& stored,
                                                                        const CIssueUserList& users)
{
    CCollisionDlg collision(stored.m_nID, CollisionRows(asked, shown, stored, users), &m_Window);
    // A result that is neither KeepMine nor TakeTheirs leads back to editing, so neither version
    // wins unless the user picked it.
    switch (collision.exec()) {
    case CCollisionDlg::KeepMine: return CollisionChoice::KeepMine;
    case CCollisionDlg::TakeTheirs: return CollisionChoice::TakeTheirs;
    default: return CollisionChoice::BackToEditing;
    }
}

// An issueId of 0 stands for an issue not stored yet, which has no number to name in the question.
IssueSessionView::TypedWorkChoice CWindowSessionView::AskAboutTypedWork(quint32 issueId)
{
    // Cancel, the box's default, keeps the edit.
    switch (
        UiServices::ShowMessage(&m_Window, QMessageBox::Question, Texts::Caption,
                                issueId != 0 ? Texts::TypedIssueNotStored.arg(issueId) : Texts::TypedNewIssueNotStored,
                                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel)) {
    case QMessageBox::Save: return TypedWorkChoice::Save;
    case QMessageBox::Discard: return TypedWorkChoice::Discard;
    // Whatever is neither Save nor Discard keeps the typed work, so it is given up only on an
    // explicit answer.
    default: return TypedWorkChoice::KeepEditing;
    }
}

// Only Yes takes the draft back; as above, 0 selects the wording for a new issue.
bool CWindowSessionView::AskToTakeBackDraft(quint32 issueId)
{
    return UiServices::ShowMessage(&m_Window, QMessageBox::Question, Texts::Caption,
                                   issueId != 0 ? Texts::DraftForIssue.arg(issueId) : Texts::DraftForNewIssue,
                                   QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void CWindowSessionView::RunAttachmentsDialog(CIssueDataList& issues, CIssueDataItem& issue)
{
    // The dialog lives on the stack and exec() returns when it closes, so it is gone before the
    // session goes on with issue. It takes issue by a reference that is not const and may leave it
    // changed.
    CFileAttachmentsDlg attachments(issues, issue, m_TemporaryFiles, &m_Window);
    attachments.exec();
}

void CWindowSessionView::AddDroppedFiles(CIssueDataList& issues, CIssueDataItem& issue, const QStringList& paths)
{
    // The dialog is not shown: its Add does the work and words every refusal.
    CFileAttachmentsDlg attachments(issues, issue, m_TemporaryFiles, &m_Window);
    attachments.AddFiles(paths);
}

// The leading :: in the body is needed: inside the class the plain name finds this method first,
// which hides the free function of the export and does not take a window.
void CWindowSessionView::SaveIssueAsHtml(const CIssueDataItem& issue, const QString& notesText)
{
    ::SaveIssueAsHtml(&m_Window, issue, notesText);
}

void CWindowSessionView::EndModalRun()
{
    // Naming QDialog:: skips virtual dispatch, so an override of reject() in the window's own
    // class does not run; the modal run ends at once with the result Rejected.
    m_Window.QDialog::reject();
}

bool CWindowSessionView::RunDatabaseWork(const WorkShown& shown, int showAfterMs, const std::function<void()>& work)
{
    // A named object, so that the wait cursor lasts until RunWithProgress has returned; an unnamed
    // temporary would be destroyed at the end of this line.
    const WaitCursor wait;
    return RunWithProgress(&m_Window, shown, showAfterMs, work);
}
