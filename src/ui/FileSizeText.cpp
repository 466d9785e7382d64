/*
 * Divides a size by 1024 until it is below 1024, then formats it: 1536 gives 1.50 KiB.
 */
#include "ui/FileSizeText.h"

#include <QLocale>

namespace {
// The user's decimal separator, no thousands separator ("1023", "1024.00 KiB").
QLocale NumberLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString WithUnit(double value, const char* unit)
{
    return NumberLocale().toString(value, 'f', 2) + u' ' + QLatin1String(unit);
}
} // namespace

QString FormatFileSize(quint32 size)
{
    if (size < 1024)
        return NumberLocale().toString(size);
    // The limits test the unrounded value: 1048575 bytes are 1023.999 KiB, so they stay in KiB and
    // show as 1024.00.
    const double kibibytes = size / 1024.0;
    if (kibibytes < 1024)
        return WithUnit(kibibytes, "KiB");
    const double mebibytes = kibibytes / 1024;
    if (mebibytes < 1024)
        return WithUnit(mebibytes, "MiB");
    return WithUnit(mebibytes / 1024, "GiB");
}

QString WidestFileSize()
{
    // One byte under 1 GiB still counts as MiB.
    return FormatFileSize(1024 * 1024 * 1024 - 1);
}
