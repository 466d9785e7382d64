#include "platform/DateTimeFormat.h"

#include "model/Timestamp.h"

#include <ctime>
#include <locale.h>

namespace {
// The user's locale is never applied to these texts.
locale_t ClassicLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return locale;
}
}

QString FormatDateTime(const QString& format, qint64 time)
{
    const std::time_t value = static_cast<std::time_t>(time);
    std::tm local{};
    if (!localtime_r(&value, &local))
        throw TimeConversionError("time value cannot be converted to local time");
    char buffer[128];
    const size_t length = strftime_l(buffer, sizeof buffer, format.toUtf8().constData(), &local, ClassicLocale());
    return QString::fromUtf8(buffer, static_cast<qsizetype>(length));
}
