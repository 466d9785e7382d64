#pragma once

#include "ui/IssueSession.h"
#include "ui/WindowSessionView.h"

#include <QDialog>
#include <QStringList>

class CChangeNoticeBar;
class CChangeWatch;
class CCommandActions;
class CCommandButtons;
class CConnectionBar;
class CCommandToolBar;
class CIssueForm;
class CIssueListCtrl;
class CIssueListStatus;
class CSavedSearchesMenu;
class CMainMenuBar;
class CWindowMenu;
class QStatusBar;

// The client's only window: a menu bar and a toolbar with the commands, the newest
// issues in a list, the selected one in the form below (a splitter between them),
// the command buttons along the bottom and a status bar. It lays them out, takes
// the keys, drops and its geometry, and shows what its session decides. It runs
// modally; when it ends, the client ends.
class CQuilletDlg : public QDialog {
    Q_OBJECT

public:
    // Starts identifying the user and loading the issues off the user-interface thread,
    // so that they go on while the window is built and first painted.
    explicit CQuilletDlg(QWidget* parent = nullptr);
    ~CQuilletDlg() override;

    // Shows the window, then takes the user and the issues read since the
    // window was made (waiting for them); the window stays open (with its
    // controls as built) when that failed.
    bool OnInitDialog();
    // The issue OnInitDialog shows once the list is there (0: none), as the command line asks.
    void ShowIssueAtStart(quint32 nID) { m_nStartIssueID = nID; }
    // Another start of the client with the same settings: the window comes to the front and
    // shows the issue it names (0: none) as --issue does, asking first when that leaves an edit.
    void ShowForOtherStart(quint32 nID);

    // The close box, the window menu's Close and Ctrl+Q: the client ends once nothing typed
    // would be lost (the session asks).
    void reject() override;
    // The end of the modal run; the window's size, position and column widths are kept for the next.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Window menu commands.
    static constexpr quint32 SysCommandAbout = 0x0010;
    static constexpr quint32 SysCommandSettings = 0x0020;

    void BuildWindow();
    void ConnectCommands();
    // Where the window was left at the end of the last run, else centred; never below its first size.
    void PlaceWindow();
    void AddSysCommand(const QString& text, quint32 nID);
    void OnSysCommand(quint32 nID);
    void InitControls();
    // The list's further rows, its order, its count, the saved searches and the form's issue links.
    // The issue asked for at start, when the list holds it; else the user is told.
    void ShowStartIssue();

    CIssueListCtrl* m_pIssueList;
    CIssueForm* m_pForm;
    QStatusBar* m_pStatusBar;
    CConnectionBar* m_pConnectionBar;
    QStringList m_TemporaryFiles;
    quint32 m_nStartIssueID = 0;
    CWindowSessionView m_View;
    CIssueSession m_Session{m_View};
    CCommandButtons* m_pButtons;
    CCommandActions* m_pActions;
    CCommandToolBar* m_pToolBar;
    CMainMenuBar* m_pMenuBar;
    CChangeNoticeBar* m_pChangeBar;
    CChangeWatch* m_pChangeWatch;
    CWindowMenu* m_pWindowMenu = nullptr;
    CIssueListStatus* m_pListStatus;
    CSavedSearchesMenu* m_pSavedSearches;
};
