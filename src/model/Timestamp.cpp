#include "model/Timestamp.h"

#include <ctime>

qint64 TimestampToTime(const SQL_TIMESTAMP_STRUCT& stamp)
{
    if (stamp.year < 1900 || stamp.month < 1 || stamp.month > 12 || stamp.day < 1 || stamp.day > 31 ||
        stamp.hour > 23 || stamp.minute > 59 || stamp.second > 59)
        throw TimeConversionError("stored time out of range");
    std::tm local{};
    local.tm_year = stamp.year - 1900;
    local.tm_mon = stamp.month - 1;
    local.tm_mday = stamp.day;
    local.tm_hour = stamp.hour;
    local.tm_min = stamp.minute;
    local.tm_sec = stamp.second;
    local.tm_isdst = -1;
    // -1 is also a valid result (one second before 1970 UTC); mktime sets
    // tm_wday only when it succeeds.
    local.tm_wday = -1;
    const std::time_t time = std::mktime(&local);
    if (local.tm_wday < 0)
        throw TimeConversionError("stored time cannot be converted");
    return static_cast<qint64>(time);
}
