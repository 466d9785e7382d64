#pragma once

#include "platform/TranslatableText.h"

// Every text of the bar that tells the server is away.
namespace ConnectionBarTexts {

inline constexpr char Context[] = "ConnectionBarTexts";
using Text = TranslatableText<Context>;

// %1 the server setting, %2 what went wrong in plain words.
inline constexpr Text NoConnection{QT_TR_NOOP("No connection to %1: %2")};
inline constexpr Text NotAnswering{QT_TR_NOOP("the server does not answer.")};
inline constexpr Text ConnectionLost{QT_TR_NOOP("the connection to the server was lost.")};
// The bar's tooltip: the driver's own words; %1 them, with the SQLSTATE and code.
inline constexpr Text DriverSaid{QT_TR_NOOP("The database driver said: %1")};
inline constexpr Text Retry{QT_TR_NOOP("Retr&y")};
inline constexpr Text Settings{QT_TR_NOOP("Settin&gs…")};
// In the status bar once a retry reached the server again; %1 the server setting.
inline constexpr Text Reconnected{QT_TR_NOOP("Connected to %1 again")};

} // namespace ConnectionBarTexts
