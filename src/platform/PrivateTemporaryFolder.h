#pragma once

#include "platform/FileError.h"

#include <QByteArray>
#include <QString>

// Files handed to other programs (opened attachments) are written into a folder
// of the user's own inside the system's folder for temporary files, so that
// other accounts can neither read them nor plant links where they are written.
namespace PrivateTemporaryFolder {

// "<temporary folder>/quillet-<uid>"; the folder itself may not exist yet.
QString Path();
// Writes bytes as the file name directly inside the folder, creating the folder
// (owner only) when it is missing. An existing folder must be a real folder of
// this user that no one else may use. An existing entry called name is removed
// first; a link standing there is removed, never followed. name must be one
// path component other than "." and "..". createdPath names the file once it was
// created, even when writing into it then failed, so that it can be deleted later.
bool WriteFile(const QString& name, const QByteArray& bytes, QString& createdPath, FileError& error);

} // namespace PrivateTemporaryFolder
