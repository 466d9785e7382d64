#pragma once

#include "ui/IssueSessionView.h"

#include <QStringList>

class CIssueForm;
class QDialog;
class QStatusBar;

// The main window as its issue session sees it: the session's form is the
// window's issue form, the user is told and asked through message boxes and
// dialogs over the window, and data operations show the wait cursor and, when
// they last, a progress dialog with Cancel.
class CWindowSessionView : public IssueSessionView {
public:
    // temporaryFiles collects the files the attachments dialog writes.
    // statusBar takes the confirmations.
    CWindowSessionView(QDialog& window, CIssueForm& form, QStatusBar& statusBar, QStringList& temporaryFiles);

    IssueFormValues ReadForm() const override;
    QString GetNotesText() const override;
    void SetNotesText(const QString& text) override;
    void ShowNotes(const QStringList& entries, bool withheld) override;
    void SetEditable(bool editable) override;
    void ClearForm() override;
    void ShowIssue(const CIssueDataItem& issue) override;
    void SelectNewIssueDefaults(quint32 currentUserId) override;
    void FillUserBoxes(const CIssueUserList& users, bool keepChoices) override;
    void SetAttachmentNames(const QString& names) override;
    void ShowStatus(const QString& text) override;
    void ShowWarning(const QString& text) override;
    void ShowError(const QString& text) override;
    void ShowDatabaseFailure(const QString& text, const DatabaseError& error) override;
    CollisionChoice AskAboutCollision(const QList<IssueField>& asked, const CIssueDataItem& shown,
                                      const CIssueDataItem& stored, const CIssueUserList& users) override;
    TypedWorkChoice AskAboutTypedWork(quint32 issueId) override;
    bool AskToTakeBackDraft(quint32 issueId) override;
    void RunAttachmentsDialog(CIssueDataList& issues, CIssueDataItem& issue) override;
    void AddDroppedFiles(CIssueDataList& issues, CIssueDataItem& issue, const QStringList& paths) override;
    void SaveIssueAsHtml(const CIssueDataItem& issue, const QString& notesText) override;
    void EndModalRun() override;
    bool RunDatabaseWork(const WorkShown& shown, int showAfterMs, const std::function<void()>& work) override;

private:
    QDialog& m_Window;
    CIssueForm& m_Form;
    QStatusBar& m_StatusBar;
    QStringList& m_TemporaryFiles;
};
