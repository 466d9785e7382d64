#include "controls/UiServices.h"

#include "controls/DesktopSettings.h"
#include "controls/FileDialog.h"
#include "db/ProfileStore.h"
#include "platform/Notice.h"
#include "platform/QuitRequest.h"
#include "platform/ThreadHandOff.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <mutex>

namespace {

// Takes calls from other threads on the user-interface thread, one at a time: the calling
// thread sets call, asks for Run by name and waits for its end. By name, so that what
// carries the request is made and freed by Qt; the call and its result are handed over
// as ThreadHandOff.h says.
class GuiThreadCalls : public QObject {
    Q_OBJECT

public:
    const std::function<int()>* call = nullptr;
    int result = 0;

    Q_INVOKABLE void Run()
    {
        TakeOver();
        result = (*call)();
        HandOver();
    }
};

// Made before main, on the thread that becomes the user-interface thread, so that every
// other thread sees it whole.
GuiThreadCalls callsOnGuiThread;

} // namespace

namespace UiServices {
namespace {

// A QPointer turns null by itself when the window is destroyed, so MainWindow() cannot return a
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

// An empty function in here means that the real dialog or opener is used.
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
    case NoticeIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// Where a file dialog starts: the folder of the last file chosen in one (while
// it exists), else the user's documents folder, else the home folder.
QString StartFolder()
{
    const QString last = GetProfileString(DesktopSettings::Section, DesktopSettings::LastFolder, QString());
    // The remembered folder may have been removed since, or be on a drive that is not mounted.
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// A proposed name alone is placed in the start folder; a path is kept.
FileDialogRequest StartingInFolder(FileDialogRequest request)
{
    // With the start folder /home/u/Documents, "list.html" becomes /home/u/Documents/list.html,
    // and an empty path becomes the folder itself.
    if (request.initialPath.isEmpty() || QFileInfo(request.initialPath).isRelative())
        request.initialPath = QDir(StartFolder()).filePath(request.initialPath);
    return request;
}

QString RememberFolderOf(const QString& chosenPath)
{
    // A cancelled dialog gives an empty path and leaves the remembered folder as it was. A path
    // returned by a hook is remembered too.
    if (!chosenPath.isEmpty())
        WriteProfileString(DesktopSettings::Section, DesktopSettings::LastFolder, QFileInfo(chosenPath).absolutePath());
    return chosenPath;
}

QString RunOpenFileDialog(const FileDialogRequest& request)
{
    if (Installed().openFile)
        return Installed().openFile(request);
    CFileDialog dialog(request.parent, request.caption, request.initialPath, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.exec();
    return dialog.ChosenPath();
}

QString RunSaveFileDialog(const FileDialogRequest& request)
{
    if (Installed().saveFile)
        return Installed().saveFile(request);
    CFileDialog dialog(request.parent, request.caption, request.initialPath, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.exec();
    return dialog.ChosenPath();
}

} // namespace

int OnGuiThread(const std::function<int()>& call)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread())
        return call();
    // Once the client ends, that thread may no longer take calls: nothing more is asked.
    if (IsQuitRequested())
        return 0;
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);
    callsOnGuiThread.call = &call;
    HandOver();
    QMetaObject::invokeMethod(&callsOnGuiThread, "Run", Qt::BlockingQueuedConnection);
    TakeOver();
    return callsOnGuiThread.result;
}

QMessageBox::StandardButton ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                        const QString& text, QMessageBox::StandardButtons buttons,
                                        const QString& details)
{
    if (QCoreApplication::instance() && QThread::currentThread() != QCoreApplication::instance()->thread())
        return static_cast<QMessageBox::StandardButton>(
            OnGuiThread([&] { return static_cast<int>(ShowMessage(parent, icon, caption, text, buttons, details)); }));
    if (Installed().message)
        return Installed().message(parent, icon, caption, text, buttons, details);
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setDetailedText(details);
    // Where Cancel is offered, it is the answer of Enter and Esc: nothing is done unasked.
    if (buttons.testFlag(QMessageBox::Cancel)) {
        box.setDefaultButton(QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString GetOpenFileName(const FileDialogRequest& request)
{
    return RememberFolderOf(RunOpenFileDialog(StartingInFolder(request)));
}

QString GetSaveFileName(const FileDialogRequest& request)
{
    return RememberFolderOf(RunSaveFileDialog(StartingInFolder(request)));
}

// The path is passed as one argument without a shell, so spaces and quotes in it need no escaping.
// True means that the opener started, not that the file was opened.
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

void SetMessageHook(MessageHook hook)
{
    // Setting an empty function brings the real message box back; the other setters work the same
    // way.
    Installed().message = std::move(hook);
}
void SetOpenFileHook(FileDialogHook hook)
{
    Installed().openFile = std::move(hook);
}
void SetSaveFileHook(FileDialogHook hook)
{
    Installed().saveFile = std::move(hook);
}
void SetOpenHook(OpenHook hook)
{
    Installed().open = std::move(hook);
}

} // namespace UiServices

#include "UiServices.moc"
