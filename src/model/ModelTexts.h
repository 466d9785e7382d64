#pragma once

// Texts the data model hands to the windows, which show them.
namespace ModelTexts {
// An attachment refused before it is sent: %1 the statement's size, %2 the server's limit.
inline constexpr char16_t FileTooLargeForServer[] = u"too large for the server: %1 bytes, at most %2";
}
