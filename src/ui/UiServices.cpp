/*
 * Gives the dialogs one way to show messages, choose files and open them: an installed hook
 * answers if there is one, otherwise Qt or the desktop does. The hooks and the main window are
 * kept in function-local statics without a lock, so they belong to the GUI thread. Notices also
 * pass through ShowMessage and so reach the message hook.
 */
#include "ui/UiServices.h"

#include "platform/Notice.h"

#include <QFileDialog>
#include <QPointer>
#include <QProcess>

namespace UiServices {
namespace {

// A QPointer turns null by itself when the window is destroyed, so MainWindow() never returns a
// dangling pointer.
QPointer<QWidget>& MainWindowPointer()
{
    static QPointer<QWidget> window;
    return window;
}

struct Hooks {
    MessageHook message;
    FileDialogHook openFile;
    FileDialogHook saveFile;
    OpenHook open;
};

Hooks& Installed()
{
    static Hooks hooks;
    return hooks;
}

QMessageBox::Icon ToMessageBoxIcon(NoticeIcon icon)
{
    switch (icon) {
    case NoticeIcon::Information: return QMessageBox::Information;
    case NoticeIcon::Warning: return QMessageBox::Warning;
    case NoticeIcon::Error: return QMessageBox::Critical;
    // None leaves the switch and ends at NoIcon, as would a value outside the list.
    case NoticeIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QMessageBox::StandardButton ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                        const QString& text, QMessageBox::StandardButtons buttons)
{
    if (Installed().message)
        return Installed().message(parent, icon, caption, text, buttons);
    QMessageBox box(icon, caption, text, buttons, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString GetOpenFileName(const FileDialogRequest& request)
{
    if (Installed().openFile)
        return Installed().openFile(request);
    return QFileDialog::getOpenFileName(request.parent, request.caption, request.initialPath,
                                        request.filter);
}

QString GetSaveFileName(const FileDialogRequest& request)
{
    if (Installed().saveFile)
        return Installed().saveFile(request);
    // Built by hand because the default suffix needs a dialog object: with "html", a typed
    // "report" becomes "report.html". Cancelling gives an empty string.
    QFileDialog dialog(request.parent, request.caption, request.initialPath, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

// Without a hook, true means only that the opener was started, not that the file could be shown.
bool OpenWithDesktop(const QString& path)
{
    if (Installed().open)
        return Installed().open(path);
    // The freedesktop opener follows the user's default applications on every
    // desktop (and outside of one); it is a dependency of the client.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {path});
}

void SetMainWindow(QWidget* window)
{
    MainWindowPointer() = window;
}

QWidget* MainWindow()
{
    return MainWindowPointer();
}

void InstallNoticeHandler()
{
    SetNoticeHandler([](NoticeIcon icon, const QString& caption, const QString& text) {
        ShowMessage(nullptr, ToMessageBoxIcon(icon), caption, text);
    });
}

// Setting an empty hook brings the real service back.
void SetMessageHook(MessageHook hook) { Installed().message = std::move(hook); }
void SetOpenFileHook(FileDialogHook hook) { Installed().openFile = std::move(hook); }
void SetSaveFileHook(FileDialogHook hook) { Installed().saveFile = std::move(hook); }
void SetOpenHook(OpenHook hook) { Installed().open = std::move(hook); }

} // namespace UiServices
