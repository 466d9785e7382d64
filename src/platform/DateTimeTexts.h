#pragma once

#include "platform/TranslatableText.h"

// Why a time is not shown.
namespace DateTimeTexts {

inline constexpr char Context[] = "DateTimeTexts";
using Text = TranslatableText<Context>;

inline constexpr Text NotLocalTime{QT_TR_NOOP("time value cannot be converted to local time")};

} // namespace DateTimeTexts
