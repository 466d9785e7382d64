/*
 * Builds the text shown for a failed file operation from its path, action and system error.
 */
#include "platform/FileError.h"

#include <cstring>

namespace {
constexpr qsizetype MessageLimit = 255;

QString ActionText(FileError::Action action)
{
    switch (action) {
    case FileError::Open: return QStringLiteral("opened");
    case FileError::Read: return QStringLiteral("read");
    case FileError::Create: return QStringLiteral("created");
    case FileError::Write: return QStringLiteral("written");
    }
    return QString();
}
} // namespace

FileError FileError::FromErrno(const QString& path, Action action, int errorNumber)
{
    return FileError{path, action, QString::fromLocal8Bit(std::strerror(errorNumber))};
}

QString FileError::Message() const
{
    // All three values are filled in by one call, so a "%2" within the path stays as it is. The
    // cut comes last, so a long path can push out the cause.
    return QStringLiteral("The file \"%1\" could not be %2: %3.")
        .arg(path, ActionText(action), cause)
        .left(MessageLimit);
}
