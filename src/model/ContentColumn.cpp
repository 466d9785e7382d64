#include "model/ContentColumn.h"

#include <algorithm>

std::optional<QByteArray> ReadContentColumn(CDatabaseRecordset& reader, SQLUSMALLINT column, quint32& size)
{
    const qsizetype claimed = size;
    size = 0;
    qsizetype stored = 0;
    if (claimed == 0 || !reader.GetLongBinaryLength(column, stored) || stored == 0)
        return std::nullopt;
    // Read straight into the result: the driver's part is the only other copy.
    const qsizetype wanted = stored < 0 ? claimed : std::min(claimed, stored);
    QByteArray bytes(wanted, Qt::Uninitialized);
    qsizetype done = 0;
    qsizetype filled = 0;
    while (done < wanted && reader.GetLongBinaryPart(column, bytes.data() + done, wanted - done, filled) && filled > 0)
        done += filled;
    if (done == 0)
        return std::nullopt;
    bytes.truncate(done);
    size = static_cast<quint32>(done);
    return bytes;
}
