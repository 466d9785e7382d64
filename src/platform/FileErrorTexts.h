#pragma once

#include "platform/TranslatableText.h"

// The messages of a failed file operation: %1 the file's path, %2 the cause.
namespace FileErrorTexts {

inline constexpr char Context[] = "FileErrorTexts";
using Text = TranslatableText<Context>;

inline constexpr Text NotOpened{QT_TR_NOOP("The file \"%1\" could not be opened: %2.")};
inline constexpr Text NotRead{QT_TR_NOOP("The file \"%1\" could not be read: %2.")};
inline constexpr Text NotCreated{QT_TR_NOOP("The file \"%1\" could not be created: %2.")};
inline constexpr Text NotWritten{QT_TR_NOOP("The file \"%1\" could not be written: %2.")};
// A cause: the temporary folder's rights let others in.
inline constexpr Text FolderNotPrivate{QT_TR_NOOP("the folder is not private to this user")};

} // namespace FileErrorTexts
