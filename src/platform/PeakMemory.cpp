#include "platform/PeakMemory.h"

#include <QFile>

#include <malloc.h>

namespace {

qint64 StatusValue(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

} // namespace

namespace PeakMemory {

void Reset()
{
    // Heap freed earlier but kept by the allocator would be reused unseen and hide part of the next peak.
    malloc_trim(0);
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

qint64 Current()
{
    return StatusValue("VmRSS:");
}

qint64 Peak()
{
    return StatusValue("VmHWM:");
}

} // namespace PeakMemory
