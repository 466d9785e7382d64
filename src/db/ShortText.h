#pragma once

#include <QtGlobal>

// The length of every VARCHAR column of sql/schema.sql, in characters: a short
// text is read back at most this long, and no field takes a longer one.
inline constexpr qsizetype ShortTextLength = 255;
