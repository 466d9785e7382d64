#pragma once

#include <QString>

// Formats a time value (seconds since 1970-01-01 UTC) as local calendar time
// (the system's time zone and daylight-saving rules) with a QDateTime pattern
// ("dd MMMM yyyy HH:mm:ss"), month and day names in the language of the
// user's locale. The text is empty when the result exceeds 127 characters.
// Throws TimeConversionError when the value cannot be turned into local time.
QString FormatDateTime(const QString& pattern, qint64 time);
