#pragma once

#include "platform/FileError.h"

#include <QByteArray>
#include <QString>

// Files handed to other programs (opened attachments) are written into a folder
// of the user's own inside the system's folder for temporary files, so that
// other accounts can neither read them nor plant links where they are written.
namespace PrivateTemporaryFolder {

// "<temporary folder>/quillet-<uid>"; the folder itself may not exist yet.
QString DefaultPath();
// The folder files are written to: DefaultPath() until that was found taken or
// not private, from then on the fresh folder made instead.
QString Path();
// Writes bytes as the file name directly inside the folder, creating the folder
// (owner only) when it is missing. When DefaultPath() is taken (a link, not a
// folder, someone else's or open to others), a fresh private folder
// "<temporary folder>/quillet-<uid>-XXXXXX" is made and used for the rest of the
// run. An existing entry called name is removed first; a link standing there is
// removed, never followed. name must be one path component other than "." and
// "..". createdPath names the file once it was created, even when writing into
// it then failed, so that it can be deleted later.
bool WriteFile(const QString& name, const QByteArray& bytes, QString& createdPath, FileError& error);

} // namespace PrivateTemporaryFolder
