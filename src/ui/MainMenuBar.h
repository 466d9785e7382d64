#pragma once

#include <QMenuBar>

class CCommandActions;
class CEditActions;
class QStatusBar;
class QToolBar;

// The main window's menu bar: File, Edit, Issue, View and Help with the window's
// commands and their keys. View shows or hides the toolbar and the status bar.
class CMainMenuBar : public QMenuBar {
    Q_OBJECT

public:
    CMainMenuBar(QWidget* parent, const CCommandActions& commands, CEditActions& edits, QToolBar& toolBar,
                 QStatusBar& statusBar);

    // Puts menu (the saved searches) into the Issue menu, below Search.
    void AddToIssueMenu(QMenu* menu);

private:
    QMenu* AddMenu(const QString& title, const char* name);

    QMenu* m_pIssueMenu = nullptr;
};
