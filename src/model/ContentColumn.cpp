#include "model/ContentColumn.h"

#include "db/SqlEncoding.h"

std::optional<QByteArray> ReadContentColumn(CDatabaseRecordset& reader, SQLUSMALLINT column, quint32& size)
{
    const qsizetype claimed = size;
    size = 0;
    // The digits are ASCII: taken as stored, they need no character conversion in the driver.
    QByteArray digits;
    if (claimed == 0 || !reader.GetLongBinary(column, 2 * claimed, digits) || digits.size() < 2)
        return std::nullopt;
    const qsizetype count = digits.size() / 2;
    QByteArray bytes(count, Qt::Uninitialized);
    ReadHexDigits(digits.constData(), count, reinterpret_cast<uchar*>(bytes.data()));
    size = static_cast<quint32>(count);
    return bytes;
}
