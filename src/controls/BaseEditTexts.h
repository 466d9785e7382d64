#pragma once

#include "platform/TranslatableText.h"

// What the filtered edit itself may tell the user.
namespace BaseEditTexts {

inline constexpr char Context[] = "BaseEditTexts";
using Text = TranslatableText<Context>;

// Followed by the regular-expression library's description of the error.
inline constexpr Text SetRegExFailed{QT_TR_NOOP("SetRegEx failed:\r\n")};

} // namespace BaseEditTexts
