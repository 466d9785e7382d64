#include "platform/FileError.h"

#include "platform/FileErrorTexts.h"

#include <cstring>

namespace {
constexpr qsizetype MessageLimit = 255;

// The message of action, in the user's language.
QString MessageFormat(FileError::Action action)
{
    switch (action) {
    case FileError::Open: return FileErrorTexts::NotOpened;
    case FileError::Read: return FileErrorTexts::NotRead;
    case FileError::Create: return FileErrorTexts::NotCreated;
    case FileError::Write: return FileErrorTexts::NotWritten;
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
    const QString format = MessageFormat(action);
    const auto message = [&](const QString& shownPath) { return format.arg(shownPath, cause); };
    const QString whole = message(path);
    if (whole.size() <= MessageLimit)
        return whole;
    // The path gives way in its middle, so that its beginning, the file's name and the cause stay.
    const qsizetype room = MessageLimit - (whole.size() - path.size()) - 1;
    if (room < 2)
        return whole.left(MessageLimit);
    qsizetype head = room / 3;
    qsizetype tail = room - head;
    if (path[head - 1].isHighSurrogate())
        --head;
    if (path[path.size() - tail].isLowSurrogate())
        --tail;
    return message(path.left(head) + u'\u2026' + path.right(tail));
}
