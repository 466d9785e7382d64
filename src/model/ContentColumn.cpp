#include "model/ContentColumn.h"

#include "db/HexCodec.h"

#include <algorithm>
#include <array>

std::optional<QByteArray> ReadContentColumn(CDatabaseRecordset& reader, SQLUSMALLINT column, quint32& size)
{
    const qsizetype claimed = size;
    size = 0;
    // The digits are ASCII: taken as stored, they need no character conversion
    // in the driver, and decoded a part at a time they need no copy of their own.
    qsizetype stored = 0;
    if (claimed == 0 || !reader.GetLongBinaryLength(column, stored) || (stored >= 0 && stored < 2))
        return std::nullopt;
    const qsizetype wanted = stored < 0 ? claimed : std::min(claimed, stored / 2);
    QByteArray bytes(wanted, Qt::Uninitialized);
    uchar* out = reinterpret_cast<uchar*>(bytes.data());
    std::array<char, 1 << 16> part;
    qsizetype done = 0;
    qsizetype filled = 0;
    while (done < wanted && reader.GetLongBinaryPart(column, part.data(),
                                                     std::min<qsizetype>(part.size(), 2 * (wanted - done)), filled) &&
           filled >= 2) {
        ReadHexDigits(part.data(), filled / 2, out + done);
        done += filled / 2;
    }
    if (done == 0)
        return std::nullopt;
    bytes.truncate(done);
    size = static_cast<quint32>(done);
    return bytes;
}
