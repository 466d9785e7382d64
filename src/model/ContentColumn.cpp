#include "model/ContentColumn.h"

#include "db/SqlEncoding.h"

std::unique_ptr<QByteArray> ReadContentColumn(CDatabaseRecordset& reader, SQLUSMALLINT column, quint32 size)
{
    if (size == 0)
        return nullptr;
    // The digits are ASCII, so they are taken as stored: no conversion to wide text.
    QByteArray digits;
    if (!reader.GetLongBinary(column, 2 * static_cast<qsizetype>(size), digits))
        return nullptr;
    const qsizetype count = digits.size() / 2;
    if (count == 0)
        return nullptr;
    auto bytes = std::make_unique<QByteArray>(count, Qt::Uninitialized);
    ReadHexDigits(reinterpret_cast<const uchar*>(digits.constData()), count, reinterpret_cast<uchar*>(bytes->data()));
    return bytes;
}
