#include "platform/PrivateTemporaryFolder.h"

#include "platform/FileDescriptor.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace PrivateTemporaryFolder {
namespace {

bool IsPlainName(const QString& name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(QChar(0));
}

// Opens the folder, creating it when missing, and accepts it only when it is a
// folder (not a link to one) owned by this user with no rights for others.
FileDescriptor OpenFolder(const QString& path, FileError& error)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST) {
        error = FileError::FromErrno(path, FileError::Create, errno);
        return FileDescriptor();
    }
    FileDescriptor folder(::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.IsOpen()) {
        error = FileError::FromErrno(path, FileError::Open, errno);
        return FileDescriptor();
    }
    struct stat status {};
    if (::fstat(folder.Get(), &status) != 0) {
        error = FileError::FromErrno(path, FileError::Open, errno);
        return FileDescriptor();
    }
    if (status.st_uid != ::geteuid() || (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        error = FileError{path, FileError::Open, QStringLiteral("the folder is not private to this user")};
        return FileDescriptor();
    }
    return folder;
}

} // namespace

QString Path()
{
    return QDir::tempPath() + QStringLiteral("/quillet-") + QString::number(::geteuid());
}

bool WriteFile(const QString& name, const QByteArray& bytes, QString& createdPath, FileError& error)
{
    createdPath.clear();
    const QString folderPath = Path();
    const QString path = folderPath + u'/' + name;
    if (!IsPlainName(name)) {
        error = FileError::FromErrno(path, FileError::Create, EINVAL);
        return false;
    }
    const FileDescriptor folder = OpenFolder(folderPath, error);
    if (!folder.IsOpen())
        return false;
    const QByteArray nativeName = QFile::encodeName(name);
    if (::unlinkat(folder.Get(), nativeName.constData(), 0) != 0 && errno != ENOENT) {
        error = FileError::FromErrno(path, FileError::Create, errno);
        return false;
    }
    FileDescriptor file(::openat(folder.Get(), nativeName.constData(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file.IsOpen()) {
        error = FileError::FromErrno(path, FileError::Create, errno);
        return false;
    }
    createdPath = path;
    if (!WriteAll(file.Get(), bytes) || !file.Close()) {
        error = FileError::FromErrno(path, FileError::Write, errno);
        return false;
    }
    return true;
}

} // namespace PrivateTemporaryFolder
