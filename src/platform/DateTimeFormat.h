#pragma once

#include <QString>

// Formats a time value (seconds since 1970-01-01 UTC) as local calendar time
// with strftime conventions, always with English month and day names. The text
// is empty when the result exceeds 127 characters. Throws TimeConversionError
// when the value cannot be turned into local time.
QString FormatDateTime(const QString& format, qint64 time);
