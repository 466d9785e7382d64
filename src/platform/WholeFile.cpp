/*
 * Moves whole files between disk and memory with POSIX calls, carrying on after short transfers
 * and interrupting signals. ReadWholeFile and WriteWholeFile open the path themselves and turn
 * errno into a FileError, while WriteAll works on a descriptor that is already open and leaves
 * errno to its caller.
 */
#include "platform/WholeFile.h"

#include "platform/FileDescriptor.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

bool WriteAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // The system may take fewer bytes than offered, so the next round goes on from the first
        // unwritten one.
        data += written;
        left -= written;
    }
    return true;
}

bool ReadWholeFile(const QString& path, QByteArray& bytes, FileError& error)
{
    // Cleared first, so that bytes is empty after every kind of failure.
    bytes.clear();
    // Non-blocking, so that a named pipe chosen by mistake cannot hang the window.
    FileDescriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file.IsOpen()) {
        error = FileError::FromErrno(path, FileError::Open, errno);
        return false;
    }
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) {
        error = FileError::FromErrno(path, FileError::Read, errno);
        return false;
    }
    // The open descriptor is tested, not the path, so the file checked is the one read. Folders
    // give EISDIR, pipes and devices EINVAL.
    if (!S_ISREG(status.st_mode)) {
        error = FileError::FromErrno(path, FileError::Read, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
        return false;
    }
    // A file of 4294967301 bytes (2^32 + 5) gives 5 here, and only its first 5 bytes are read.
    const auto length = static_cast<quint32>(static_cast<quint64>(status.st_size));
    bytes.resize(static_cast<qsizetype>(length));
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(file.Get(), bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = FileError::FromErrno(path, FileError::Read, errno);
            bytes.clear();
            return false;
        }
        if (got == 0)
            break;
        done += got;
    }
    // If the file shrank after fstat, reading ends early and the unfilled tail is cut off.
    bytes.truncate(done);
    return true;
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes, FileError& error)
{
    FileDescriptor file(::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!file.IsOpen()) {
        error = FileError::FromErrno(path, FileError::Create, errno);
        return false;
    }
    // Closing counts as part of writing, because some file systems report a failed write only
    // then.
    if (!WriteAll(file.Get(), bytes) || !file.Close()) {
        error = FileError::FromErrno(path, FileError::Write, errno);
        return false;
    }
    return true;
}
