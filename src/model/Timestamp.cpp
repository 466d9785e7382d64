#include "model/Timestamp.h"

#include <ctime>

namespace {

// mktime of the stamp's hour, the minutes and seconds left at 0. Rules of a
// time zone change on the hour, so within one hour the offset stays; the last
// hour converted is kept, as the rows of one result mostly lie close together
// and mktime reads the time zone again on every call.
std::time_t HourStart(const SQL_TIMESTAMP_STRUCT& stamp)
{
    struct Hour {
        int year = -1;
        int month = 0;
        int day = 0;
        int hour = 0;
        std::time_t start = 0;
    };
    thread_local Hour last;
    if (last.year == stamp.year && last.month == stamp.month && last.day == stamp.day && last.hour == stamp.hour)
        return last.start;
    std::tm local{};
    local.tm_year = stamp.year - 1900;
    local.tm_mon = stamp.month - 1;
    local.tm_mday = stamp.day;
    local.tm_hour = stamp.hour;
    local.tm_isdst = -1;
    // -1 is also a valid result (one second before 1970 UTC); mktime sets
    // tm_wday only when it succeeds.
    local.tm_wday = -1;
    const std::time_t start = std::mktime(&local);
    if (local.tm_wday < 0)
        throw TimeConversionError("stored time cannot be converted");
    last = Hour{stamp.year, stamp.month, stamp.day, stamp.hour, start};
    return start;
}

} // namespace

qint64 TimestampToTime(const SQL_TIMESTAMP_STRUCT& stamp)
{
    if (stamp.year < 1900 || stamp.month < 1 || stamp.month > 12 || stamp.day < 1 || stamp.day > 31 ||
        stamp.hour > 23 || stamp.minute > 59 || stamp.second > 59)
        throw TimeConversionError("stored time out of range");
    return static_cast<qint64>(HourStart(stamp)) + 60 * qint64(stamp.minute) + stamp.second;
}

qint64 TimestampToTimeOrZero(const SQL_TIMESTAMP_STRUCT& stamp)
{
    try {
        return TimestampToTime(stamp);
    } catch (const TimeConversionError&) {
        return 0;
    }
}
