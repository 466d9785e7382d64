/*
 * Fills a toolbar with actions that CCommandActions owns. The bar adds icons and grouping only:
 * what a tool does, its text and whether it is enabled come from the shared action, so the tools
 * follow the mode without code here.
 */
#include "ui/CommandToolBar.h"

#include "ui/CommandActions.h"
#include "ui/QuilletDlgTexts.h"

#include <QStyle>
#include <QToolButton>

CCommandToolBar::CCommandToolBar(QWidget* parent, const CCommandActions& commands) : QToolBar(parent)
{
    setObjectName(QStringLiteral("ToolBar"));
    // Also the View menu's entry that shows or hides it.
    setWindowTitle(QuilletDlgTexts::ToolBarName);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setMovable(false);
    using Id = CCommandActions::Id;
    struct Tool {
        Id id;
        const char* themeIcon;
        // SP_CustomBase marks a tool without a style icon.
        QStyle::StandardPixmap styleIcon;
    };
    const Tool tools[] = {
        {Id::Refresh, "view-refresh", QStyle::SP_BrowserReload},
        {Id::Search, "edit-find", QStyle::SP_FileDialogContentsView},
        {Id::New, "document-new", QStyle::SP_FileIcon},
        {Id::Change, "document-edit", QStyle::SP_FileDialogDetailedView},
        {Id::Store, "document-save", QStyle::SP_DialogSaveButton},
        {Id::Cancel, "process-stop", QStyle::SP_DialogCancelButton},
        {Id::Attachments, "mail-attachment", QStyle::SP_DirOpenIcon},
        {Id::SaveAs, "document-save-as", QStyle::SP_DriveHDIcon},
        // The style draws no printer: without the theme's icon the tool shows its name alone.
        {Id::Print, "document-print", QStyle::SP_CustomBase},
    };
    for (const Tool& tool : tools) {
        QAction* action = commands.Get(tool.id);
        // The marker is not a picture, so the style is not asked for it and the fallback stays
        // empty.
        const QIcon styleIcon =
            tool.styleIcon != QStyle::SP_CustomBase ? style()->standardIcon(tool.styleIcon) : QIcon();
        // The icon is set on the shared action, so it also appears wherever else that action is
        // shown.
        action->setIcon(QIcon::fromTheme(QLatin1StringView(tool.themeIcon), styleIcon));
        addAction(action);
        // Makes three groups: six tools up to Cancel, Attachments alone, then Save as and Print.
        if (tool.id == Id::Cancel || tool.id == Id::Attachments)
            addSeparator();
    }
    // Qt makes this overflow button itself, and it can only be found by its internal name, hence
    // the check for null.
    if (auto* more = findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(QuilletDlgTexts::MoreTools);
}
