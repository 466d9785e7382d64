#include "platform/DateTimeFormat.h"

#include "platform/TimeConversionError.h"

#include <QDateTime>
#include <QLocale>

namespace {
// As many characters as the texts of the stored records' times ever needed.
constexpr qsizetype MaximumLength = 127;
} // namespace

QString FormatDateTime(const QString& pattern, qint64 time)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(time, Qt::LocalTime);
    if (!local.isValid())
        throw TimeConversionError("time value cannot be converted to local time");
    const QString text = QLocale().toString(local, pattern);
    return text.size() > MaximumLength ? QString() : text;
}
