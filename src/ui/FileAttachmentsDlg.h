#pragma once

#include "ui/InitOnShowDialog.h"

#include <QStringList>

class CIssueDataItem;
class CIssueDataList;
class CIssueFileItem;
class QPushButton;
class QTableWidget;
struct FileError;

// Lists the files attached to one issue and adds, deletes, opens and saves
// them; every change goes straight to the database. The caller sets the three
// members before running the dialog and keeps owning what they point to.
class CFileAttachmentsDlg : public CInitOnShowDialog {
    Q_OBJECT

public:
    explicit CFileAttachmentsDlg(QWidget* parent);

    // Refills the list from the issue's attachments; afterwards nothing is selected.
    void RefreshFileList();

    CIssueDataList* m_pIssueDataList = nullptr;
    CIssueDataItem* m_pIssueDataItem = nullptr;
    // Every file Open writes is recorded here; the main window deletes them.
    QStringList* m_pTemporaryFiles = nullptr;

protected:
    void OnInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnAdd();
    void OnDelete();
    void OnOpen();
    void OnSave();
    void UpdateButtons();
    // The attachment of the selected row, or null.
    CIssueFileItem* SelectedFile() const;
    void AddFile(const QString& path);
    void ReloadStoredFiles();
    void ShowFileError(const FileError& error);

    QTableWidget* m_pFileList;
    QPushButton* m_pAddButton;
    QPushButton* m_pDeleteButton;
    QPushButton* m_pOpenButton;
    QPushButton* m_pSaveButton;
};
