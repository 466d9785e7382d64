#pragma once

#include "controls/UiServices.h"

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

// While it lives, no real dialog appears: message boxes are recorded and
// answered with the next queued answer the box offers (none: their first button), the open and save file dialogs record
// their request and answer with the next queued path (none queued: cancelled),
// and the shell's open records the path it was given.
class UiHooks {
public:
    struct Message {
        QMessageBox::Icon icon;
        QString caption;
        QString text;
        QString details;
    };

    UiHooks();
    ~UiHooks();
    UiHooks(const UiHooks&) = delete;
    UiHooks& operator=(const UiHooks&) = delete;

    // Empty when exactly one message was shown and it is one of the client's error
    // messages (error icon, caption "Quillet") holding every one of parts; otherwise
    // a description of what was shown instead.
    QString CheckSingleError(const QStringList& parts) const;
    // The same for a file error, whose message names the file and the cause in at most
    // 255 characters: a short path and the cause whole, a long path by its beginning and the
    // file's name, with the cause whole.
    QString CheckSingleFileError(const QString& path, const QString& cause) const;
    // From now on, also when no UiHooks lives, a message or file dialog fails the running test
    // function and is answered at once (its first button, cancelled), never waiting for a user.
    static void FailOnUnexpectedDialogs();
    // Rows of a file error test, column folder: a missing folder with a short path,
    // and one whose path alone is longer than a message.
    static void AddFileErrorRows();

    QList<Message> messages;
    QList<QMessageBox::StandardButton> answers;
    QList<UiServices::FileDialogRequest> openFileRequests;
    QList<UiServices::FileDialogRequest> saveFileRequests;
    QStringList openFileAnswers;
    QStringList saveFileAnswers;
    QStringList openedPaths;
};
