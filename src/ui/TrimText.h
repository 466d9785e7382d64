#pragma once

#include <QString>

// text without the characters at both ends for which isTrimmed holds.
QString TrimText(const QString& text, bool (*isTrimmed)(char16_t));
