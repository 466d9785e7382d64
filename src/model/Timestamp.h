#pragma once

#include "platform/TimeConversionError.h"

#include <sql.h>
#include <sqlext.h>

#include <QtGlobal>

// Database timestamp (local date and time, daylight saving by the local time
// zone's rules) -> seconds since 1970-01-01 UTC. Throws TimeConversionError
// unless year >= 1900, month 1-12, day 1-31, hour 0-23, minute and second 0-59.
qint64 TimestampToTime(const SQL_TIMESTAMP_STRUCT& stamp);

// The same, 0 for a timestamp that cannot be converted: for the history, whose rows
// only the server writes and a bad one must not stop the reading of the others.
qint64 TimestampToTimeOrZero(const SQL_TIMESTAMP_STRUCT& stamp);
