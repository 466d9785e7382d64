#pragma once

#include "platform/TranslatableText.h"

// Texts the data model hands to the windows, which show them.
namespace ModelTexts {

inline constexpr char Context[] = "ModelTexts";
using Text = TranslatableText<Context>;

// An attachment refused before it is sent: %1 the file's size, %2 the size of
// the largest file the server accepts (both in bytes).
inline constexpr Text FileTooLargeForServer{
    QT_TR_NOOP("too large for the server: the file has %1 bytes, the largest file it accepts has %2 bytes")};

} // namespace ModelTexts
