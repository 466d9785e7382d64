#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Everything a window asks of the desktop goes through here: message boxes, the
// open and save file dialogs and the shell's "open". Tests replace each of them
// with a hook so that no real dialog blocks a run.
namespace UiServices {

struct FileDialogRequest {
    QWidget* parent = nullptr;
    QString caption;
    QString initialPath;   // proposed file name (placed in the start folder) or a full path
    QString filter;        // Qt filter syntax, e.g. "All files (*)"
    QString defaultSuffix; // save dialogs only; may be empty
};

using MessageHook = std::function<QMessageBox::StandardButton(
    QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text,
    QMessageBox::StandardButtons buttons, const QString& details)>;
using FileDialogHook = std::function<QString(const FileDialogRequest& request)>;
using FilesDialogHook = std::function<QStringList(const FileDialogRequest& request)>;
using OpenHook = std::function<bool(const QString& path)>;

// Runs call on the user-interface thread and returns its result; a call from a
// worker thread (a data operation run off that thread) waits for it there.
int OnGuiThread(const std::function<int()>& call);

// Shows a modal message box (or hands it to the installed hook) and returns the
// button chosen; from any thread (the box appears on the user-interface thread).
// details, when given, is what the box shows under "Show Details..." (a database's diagnostic).
QMessageBox::StandardButton ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                        const QString& text, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        const QString& details = QString());
// The file dialogs start in the folder of the last file chosen in one (kept in
// the user's settings), or else in the documents or home folder; a hook is
// handed the request with that folder in place.
// Returns the paths of the existing files chosen (one or several), none when the user cancelled.
QStringList GetOpenFileNames(const FileDialogRequest& request);
// Returns the chosen path, or an empty text when the user cancelled; asks before overwriting.
QString GetSaveFileName(const FileDialogRequest& request);
// Hands a file to the desktop's default application for its type (xdg-open);
// false when the opener cannot be started.
bool OpenWithDesktop(const QString& path);

// The client's main window, the parent of dialogs that data operations open
// (the connection settings dialog); null while there is none.
void SetMainWindow(QWidget* window);
QWidget* MainWindow();

// Also routes the notices of the non-GUI layer (ShowNotice) into ShowMessage.
void InstallNoticeHandler();

void SetMessageHook(MessageHook hook);
void SetOpenFileHook(FilesDialogHook hook);
void SetSaveFileHook(FileDialogHook hook);
void SetOpenHook(OpenHook hook);

} // namespace UiServices
