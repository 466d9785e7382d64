#include "platform/DateTimeFormat.h"

#include <QDateTime>
#include <QLocale>

namespace {
// As many characters as the texts of the stored records' times ever needed.
constexpr qsizetype MaximumLength = 127;
} // namespace

std::optional<QString> FormatDateTime(const QString& pattern, qint64 time)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(time, Qt::LocalTime);
    if (!local.isValid())
        return std::nullopt;
    const QString text = QLocale().toString(local, pattern);
    return text.size() > MaximumLength ? QString() : text;
}
