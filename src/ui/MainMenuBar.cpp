/*
 * Builds five menus from actions owned elsewhere: commands come from CCommandActions, editing
 * entries from CEditActions, and the toolbar supplies its own show/hide action. The constructor
 * does the building once, with AddMenu making and naming each menu. Later the window can still add
 * a submenu through AddToIssueMenu.
 */
#include "ui/MainMenuBar.h"

#include "ui/CommandActions.h"
#include "ui/EditActions.h"
#include "ui/QuilletDlgTexts.h"

#include <QStatusBar>
#include <QToolBar>

namespace Texts = QuilletDlgTexts;

CMainMenuBar::CMainMenuBar(QWidget* parent, const CCommandActions& commands, CEditActions& edits, QToolBar& toolBar,
                           QStatusBar& statusBar)
    : QMenuBar(parent)
{
    setObjectName(QStringLiteral("MenuBar"));
    using Id = CCommandActions::Id;
    QMenu* file = AddMenu(Texts::MenuFile, "FileMenu");
    file->addActions({commands.Get(Id::SaveAs), commands.Get(Id::PrintPreview), commands.Get(Id::Print)});
    file->addSeparator();
    file->addAction(commands.Get(Id::Quit));

    QMenu* edit = AddMenu(Texts::MenuEdit, "EditMenu");
    edit->addActions(edits.Actions());
    edit->addSeparator();
    edit->addAction(commands.Get(Id::Settings));
    // The Edit entries depend on which field has the focus, so they are brought up to date just
    // before the menu opens.
    connect(edit, &QMenu::aboutToShow, &edits, &CEditActions::FollowFocus);

    m_pIssueMenu = AddMenu(Texts::MenuIssue, "IssueMenu");
    m_pIssueMenu->addActions({commands.Get(Id::New), commands.Get(Id::Change), commands.Get(Id::Store),
                              commands.Get(Id::Cancel), commands.Get(Id::Attachments)});
    m_pIssueMenu->addSeparator();
    m_pIssueMenu->addActions({commands.Get(Id::Refresh), commands.Get(Id::Search)});

    QMenu* view = AddMenu(Texts::MenuView, "ViewMenu");
    toolBar.toggleViewAction()->setObjectName(QStringLiteral("ToolBarAction"));
    view->addAction(toolBar.toggleViewAction());
    QAction* status = view->addAction(Texts::StatusBarName);
    status->setObjectName(QStringLiteral("StatusBarAction"));
    status->setCheckable(true);
    status->setChecked(true);
    // Connected after setChecked(true), so the initial tick does not call setVisible while the
    // window is still being built.
    connect(status, &QAction::toggled, &statusBar, &QWidget::setVisible);

    QMenu* help = AddMenu(Texts::MenuHelp, "HelpMenu");
    help->addAction(commands.Get(Id::About));
}

void CMainMenuBar::AddToIssueMenu(QMenu* menu)
{
    // addMenu appends, so the submenu lands below Search because the constructor added Search
    // last.
    m_pIssueMenu->addMenu(menu);
}

QMenu* CMainMenuBar::AddMenu(const QString& title, const char* name)
{
    QMenu* menu = addMenu(title);
    menu->setObjectName(QLatin1StringView(name));
    return menu;
}
