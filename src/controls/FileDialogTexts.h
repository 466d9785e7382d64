#pragma once

#include <QString>

// The texts of the client's file dialog (beyond Qt's own).
namespace FileDialogTexts {
// %1 the file's name.
inline const QString ReplaceQuestion = QStringLiteral("%1 already exists.\nDo you want to replace it?");
} // namespace FileDialogTexts
