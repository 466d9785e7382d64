#pragma once

#include "model/IssueDataList.h"
#include "ui/CommandMode.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

class CBackgroundWork;
class CIssueForm;
class CIssueListCtrl;
class QMenu;
class QPushButton;
class QToolButton;

// The client's only window: the newest issues in a list, the selected one in the
// form below, the command buttons along the bottom. It runs modally; when it
// ends, the client ends.
class CQuilletDlg : public QDialog {
    Q_OBJECT

public:
    // Starts identifying the user and loading the issues on a thread of their
    // own, so that they go on while the window is built and first painted.
    explicit CQuilletDlg(QWidget* parent = nullptr);
    ~CQuilletDlg() override;

    // Shows the window, then takes the user and the issues read since the
    // window was made (waiting for them); the window stays open (with its
    // controls as built) when that failed.
    bool OnInitDialog();

    // The mode machine: every button, Esc and the close box end up here.
    void DispatchCommand(int nCommand);

    // Esc and the close box.
    void reject() override;
    // The end of the modal run; the window's size, position and column widths are kept for the next.
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Window menu commands.
    static constexpr quint32 SysCommandAbout = 0x0010;
    static constexpr quint32 SysCommandSettings = 0x0020;

    void BuildWindow();
    QPushButton* AddCommandButton(const QString& caption, const char* name, int nCommand);
    void AddShortcuts();
    // Where the window was left at the end of the last run, else centred; never below its first size.
    void PlaceWindow();
    void AddSysCommand(const QString& text, quint32 nID);
    void OnSysCommand(quint32 nID);

    void InitControls();
    // With bKeepUserChoices the three user boxes keep what they show (the criteria of a search).
    void RefreshIssueList(bool bReload, bool bKeepUserChoices = false);
    void FillIssueRows();
    void OnClickIssueList();
    // The id of the collection element a row shows, or 0 when the row is stale.
    quint32 IssueIdAtRow(int row) const;
    // The element of the selected issue, or none.
    CIssueDataItem* SelectedIssue();
    // Selects the issue with that id (0: none).
    void SelectIssue(quint32 nID);
    void ShowSelectedIssue();
    void ShowAttachmentNames();
    void BuildNotesText();
    // Reads the notes of the shown issue that were left in the database for their size.
    void LoadNotesAnyway();

    void SetUpMode(CommandMode mode);
    void SetFormEditable(bool bEditable);
    bool SearchIssues();
    bool InsertIssue();
    bool UpdateIssue();
    // Stores the form over a work issue (id 0: a new one); the shared part of Insert and Update.
    bool StoreIssue(quint32 nID);
    // Stores item over the selected issue unless someone else changed that issue since it was
    // shown; on such a change the user decides. False when nothing was stored.
    bool UpdateOverShownIssue(CIssueDataItem& item);
    // The selected issue takes the values stored now; the form shows them, the typed note stays.
    void TakeStoredIssue(const CIssueDataItem& stored);
    // Stores the typed note, if any; false (after telling why) when the server refused it.
    bool SaveTypedNote();
    void ReportFailedRead(const QString& text);
    void ShowDatabaseFailure(const QString& text, const DatabaseError& error);
    void OpenAttachments();
    // Files dropped onto the attachment names are added as the attachments dialog adds them.
    void AddDroppedFiles(const QStringList& paths);
    void SaveAsHtml();

    // Runs one user action; a stored time that cannot be read ends it with a message.
    void RunCommand(const std::function<void()>& command);

    CIssueDataList m_IssueDataList;
    // What the start's reads found; theirs to write until OnInitDialog took them.
    bool m_bUserIdentified = false;
    bool m_bIssuesLoaded = false;
    std::unique_ptr<CBackgroundWork> m_pStartReads;
    // Held by id, so that no reload of the collection leaves it pointing at a freed element.
    quint32 m_nSelectedIssueID = 0;
    QStringList m_TemporaryFiles;
    quint32 m_nCurrentMode = ModeView;
    quint32 m_nNewMode = ModeBrowse;
    bool m_bStarted = false; // the user is known and the issues were loaded

    CIssueListCtrl* m_pIssueList;
    CIssueForm* m_pForm;
    QPushButton* m_pRefresh;
    QPushButton* m_pSearch;
    QPushButton* m_pNew;
    QPushButton* m_pChange;
    QPushButton* m_pSaveAs;
    QPushButton* m_pPrint;
    QPushButton* m_pExit;
    QToolButton* m_pMenuButton;
    QMenu* m_pSystemMenu;
};
