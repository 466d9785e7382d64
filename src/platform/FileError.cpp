/*
 * Turns a failed file operation into one English sentence. The cause's text is fixed when the
 * error is made from errno, while the sentence is built on demand, first with the whole path and,
 * if that is too long, again with a shortened one.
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
    // All three values go in with one arg call, so a "%2" inside a path stays as it is.
    const auto message = [this](const QString& shownPath) {
        return QStringLiteral("The file \"%1\" could not be %2: %3.").arg(shownPath, ActionText(action), cause);
    };
    const QString whole = message(path);
    if (whole.size() <= MessageLimit)
        return whole;
    // The path gives way in its middle, so that its beginning, the file's name and the cause stay.
    const qsizetype room = MessageLimit - (whole.size() - path.size()) - 1;
    if (room < 2)
        return whole.left(MessageLimit);
    // With 75 characters besides the path, room is 179: 59 from the start, 120 from the end, plus
    // the ellipsis gives 255.
    qsizetype head = room / 3;
    qsizetype tail = room - head;
    if (path[head - 1].isHighSurrogate())
        --head;
    if (path[path.size() - tail].isLowSurrogate())
        --tail;
    return message(path.left(head) + u'\u2026' + path.right(tail));
}
