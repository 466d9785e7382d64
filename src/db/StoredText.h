#pragma once

#include <QString>

// The text of UTF-8 bytes as the server sent them, every code point kept: a
// byte-order mark at the start is a character of the text like any other
// (QString::fromUtf8 would drop it).
QString TextFromUtf8(const char* bytes, qsizetype length);
