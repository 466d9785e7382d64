#pragma once

#include "platform/TranslatableText.h"

#include <QString>

// The texts of the client's file dialog (beyond Qt's own).
namespace FileDialogTexts {

inline constexpr char Context[] = "FileDialogTexts";
using Text = TranslatableText<Context>;
// %1 the file's name.
inline constexpr Text ReplaceQuestion{QT_TR_NOOP("%1 already exists.\nDo you want to replace it?")};
} // namespace FileDialogTexts
