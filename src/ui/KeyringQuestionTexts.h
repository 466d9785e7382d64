#pragma once

#include "platform/Product.h"
#include "platform/TranslatableText.h"

#include <QString>

// The question whether the database password is to move into the desktop's keyring.
namespace KeyringQuestionTexts {

inline constexpr char Context[] = "KeyringQuestionTexts";
using Text = TranslatableText<Context>;

inline const QString Caption = QString::fromUtf16(Product::Name);
inline constexpr Text MoveToKeyring{
    QT_TR_NOOP("The database password is kept in the settings file, where anyone who can read the file can recover "
               "it. Keep it in your desktop's keyring instead, where your login protects it?\n\n"
               "Choose No to keep it in the settings file; you will not be asked again.")};

} // namespace KeyringQuestionTexts
