#include "platform/PrivateTemporaryFolder.h"

#include "platform/FileDescriptor.h"
#include "platform/FileErrorTexts.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>

namespace PrivateTemporaryFolder {
namespace {

bool IsPlainName(const QString& name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(QChar(0));
}

enum class FolderState { Usable, Taken, Failed };

// Opens the folder, creating it when missing, and accepts it only when it is a
// folder (not a link to one) owned by this user with no rights for others.
FolderState OpenFolder(const QString& path, FileDescriptor& folder, FileError& error)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST) {
        error = FileError::FromErrno(path, FileError::Create, errno);
        return FolderState::Failed;
    }
    folder = FileDescriptor(::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.IsOpen()) {
        const int reason = errno;
        error = FileError::FromErrno(path, FileError::Open, reason);
        // A link or something else than a folder stands there.
        return reason == ELOOP || reason == ENOTDIR ? FolderState::Taken : FolderState::Failed;
    }
    struct stat status {};
    if (::fstat(folder.Get(), &status) != 0) {
        error = FileError::FromErrno(path, FileError::Open, errno);
        folder = FileDescriptor();
        return FolderState::Failed;
    }
    if (status.st_uid != ::geteuid() || (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        error = FileError{path, FileError::Open, FileErrorTexts::FolderNotPrivate};
        folder = FileDescriptor();
        return FolderState::Taken;
    }
    return FolderState::Usable;
}

// The fresh folder made when the default one was taken; empty until then.
QString& FreshPath()
{
    static QString path;
    return path;
}

// mkdtemp makes the folder with a name no one could foresee, for the owner only.
bool MakeFreshFolder(FileError& error)
{
    QByteArray pattern = QFile::encodeName(DefaultPath() + QStringLiteral("-XXXXXX"));
    if (!::mkdtemp(pattern.data())) {
        error = FileError::FromErrno(QFile::decodeName(pattern), FileError::Create, errno);
        return false;
    }
    FreshPath() = QFile::decodeName(pattern);
    return true;
}

// The default folder when it can be used, else the fresh folder (made again when it is gone).
FileDescriptor OpenUsableFolder(QString& folderPath, FileError& error)
{
    FileDescriptor folder;
    folderPath = DefaultPath();
    const FolderState state = OpenFolder(folderPath, folder, error);
    if (state != FolderState::Taken)
        return folder;
    if (!FreshPath().isEmpty() && OpenFolder(FreshPath(), folder, error) == FolderState::Usable) {
        folderPath = FreshPath();
        return folder;
    }
    if (!MakeFreshFolder(error))
        return FileDescriptor();
    folderPath = FreshPath();
    OpenFolder(folderPath, folder, error);
    return folder;
}

} // namespace

QString DefaultPath()
{
    return QDir::tempPath() + QStringLiteral("/quillet-") + QString::number(::geteuid());
}

QString Path()
{
    return FreshPath().isEmpty() ? DefaultPath() : FreshPath();
}

bool WriteFile(const QString& name, const QByteArray& bytes, QString& createdPath, FileError& error)
{
    createdPath.clear();
    if (!IsPlainName(name)) {
        error = FileError::FromErrno(Path() + u'/' + name, FileError::Create, EINVAL);
        return false;
    }
    QString folderPath;
    const FileDescriptor folder = OpenUsableFolder(folderPath, error);
    if (!folder.IsOpen())
        return false;
    const QString path = folderPath + u'/' + name;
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
