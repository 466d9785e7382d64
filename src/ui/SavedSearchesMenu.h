#pragma once

#include <QObject>

class CIssueSession;
class QMenu;
class QWidget;

// The saved searches as a menu: keep the form's criteria under a name (the same name replaces
// them, after asking), run one, rename or delete one. The entries are read from the settings
// each time the menu opens, so that they are what another window of the same user kept.
class CSavedSearchesMenu : public QObject {
    Q_OBJECT

public:
    CSavedSearchesMenu(QWidget& window, CIssueSession& session);

    QMenu* Menu() const { return m_pMenu; }

private:
    void Rebuild();
    void KeepSearch();
    void RenameSearch(const QString& name);
    void DeleteSearch(const QString& name);
    // The name the user typed (trimmed), or an empty text when they cancelled.
    QString AskName(const QString& caption, const QString& proposed) const;
    bool Ask(const QString& question) const;

    QWidget& m_Window;
    CIssueSession& m_Session;
    QMenu* m_pMenu;
    QMenu* m_pRenameMenu;
    QMenu* m_pDeleteMenu;
};
