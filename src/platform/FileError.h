#pragma once

#include <QString>

// One failed file operation: which file, what was being done, and the system's
// description of the cause. Windows turn it into a message with Message().
struct FileError {
    enum Action { Open, Read, Create, Write };

    QString path;
    Action action = Open;
    QString cause;

    // The cause from errno.
    static FileError FromErrno(const QString& path, Action action, int errorNumber);
    // Names the file and the cause, at most 255 characters: a path too long for that is shortened
    // in its middle; the cause is never cut (unless it alone is too long).
    QString Message() const;
};
