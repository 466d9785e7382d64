#include "platform/DateTimeFormat.h"

#include "platform/TimeConversionError.h"

#include <ctime>
#include <iterator>
#include <locale.h>
#include <string>
#include <wchar.h>

namespace {
// The user's locale is never applied to these texts.
locale_t ClassicLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return locale;
}
} // namespace

QString FormatDateTime(const QString& format, qint64 time)
{
    const std::time_t value = static_cast<std::time_t>(time);
    std::tm local{};
    if (!localtime_r(&value, &local))
        throw TimeConversionError("time value cannot be converted to local time");
    // Wide characters, so that the 128-character limit counts characters, not bytes.
    wchar_t buffer[128];
    const std::wstring wideFormat = format.toStdWString();
    const size_t length = wcsftime_l(buffer, std::size(buffer), wideFormat.c_str(), &local, ClassicLocale());
    return QString::fromWCharArray(buffer, static_cast<qsizetype>(length));
}
