#pragma once

#include <QDialog>
#include <QStringList>

class CIssueDataItem;
class CIssueDataList;
class CIssueFileItem;
class QMimeData;
class QPushButton;
class QTableWidget;
struct FileError;

// The local files that a drag carries, in its order.
QStringList DroppedFiles(const QMimeData& data);

// Lists the files attached to one issue and adds, deletes, opens and saves
// them; every change goes straight to the database. The caller keeps owning
// what it passes, for as long as the dialog lives: issues only for its users,
// the issue whose attachments are shown, and temporaryFiles, where every file
// Open writes is recorded (the main window deletes them).
class CFileAttachmentsDlg : public QDialog {
    Q_OBJECT

public:
    CFileAttachmentsDlg(const CIssueDataList& issues, CIssueDataItem& issue, QStringList& temporaryFiles,
                        QWidget* parent);

    // Refills the list from the issue's attachments; afterwards nothing is selected.
    void RefreshFileList();
    // Adds each file as Add adds a chosen one (each refused one is reported with
    // its reason); also what a drop of files onto the dialog does.
    void AddFiles(const QStringList& paths);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void SetUpFileList();
    void OnAdd();
    void OnDelete();
    void OnOpen();
    void OnSave();
    void UpdateButtons();
    // The attachment of the selected row, or null.
    const CIssueFileItem* SelectedFile() const;
    // The selected attachment with its bytes, read first when the load left them in the
    // database (a failure is shown; the item then has no content).
    const CIssueFileItem* SelectedFileWithContent();
    void AddFile(const QString& path);
    void ReloadStoredFiles();
    void ShowFileError(const FileError& error);

    const CIssueDataList& m_IssueDataList;
    CIssueDataItem& m_IssueDataItem;
    QStringList& m_TemporaryFiles;
    QTableWidget* m_pFileList;
    QPushButton* m_pAddButton;
    QPushButton* m_pDeleteButton;
    QPushButton* m_pOpenButton;
    QPushButton* m_pSaveButton;
};
