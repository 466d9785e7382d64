#pragma once

#include <QLatin1String>

// What the filtered edit itself may tell the user.
namespace BaseEditTexts {

// Followed by the regular-expression library's description of the error.
inline constexpr QLatin1String SetRegExFailed("SetRegEx failed:\r\n");

} // namespace BaseEditTexts
