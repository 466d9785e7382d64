/*
 * Divides a byte count by 1024 until the value is below 1024 or GB is reached: 1536 gives "1.50
 * KB".
 */
#include "ui/FileSizeText.h"

QString FormatFileSize(quint32 size)
{
    if (size < 1024)
        return QString::number(size);
    const double kilobytes = size / 1024.0;
    if (kilobytes < 1024)
        return QString::asprintf("%.2f KB", kilobytes);
    const double megabytes = kilobytes / 1024;
    if (megabytes < 1024)
        return QString::asprintf("%.2f MB", megabytes);
    return QString::asprintf("%.2f GB", megabytes / 1024);
}
