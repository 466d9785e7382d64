#pragma once

#include "db/DatabaseRecordset.h"

#include <QByteArray>

#include <optional>

// The bytes of a content column, read as hex digits (UNCOMPRESS of the stored
// digit text). size comes in as the row's size column and goes out as the number
// of bytes returned: at most the size claimed, and only as many as the stored
// text really holds, so a size column that claims more can neither overrun nor
// inflate the buffer. None (size 0) for size 0 and for a NULL or empty column.
std::optional<QByteArray> ReadContentColumn(CDatabaseRecordset& reader, SQLUSMALLINT column, quint32& size);
