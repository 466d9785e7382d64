#pragma once

#include "db/DatabaseConnector.h"
#include "db/DatabaseRecordset.h"
#include "db/StoredText.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <optional>

// Runs the query that makeQuery makes on a connection of its own (from what earlier statements on
// that connection answered; a connection kept from an earlier operation, or a new one when that
// was found dead: the query is then made and run again, unseen) and hands the reader to readRow
// once for each row of the result, in order. False only without a connection; a query that fails
// reads no rows. error, when given, receives why the connection or the query failed (empty when
// neither did). Whatever readRow throws passes on after the reader and the connection are closed.
template <class MakeQuery, class ReadRow>
bool ReadRowsOfQueryMadeOn(MakeQuery makeQuery, ReadRow readRow, DatabaseError* error = nullptr)
{
    CDatabaseConnector db;
    if (!db.Connect()) {
        if (error)
            *error = db.LastError();
        return false;
    }
    std::optional<CDatabaseRecordset> reader(std::in_place, db.GetConnectionHandle());
    if (!reader->Open(makeQuery(db)) && db.ReplaceDeadKeptConnection(reader->LastError())) {
        reader.emplace(db.GetConnectionHandle());
        reader->Open(makeQuery(db));
    }
    if (error)
        *error = reader->LastError();
    if (reader->LastError().IsConnectionLost())
        db.DiscardWhenClosed();
    for (; !reader->IsEOF(); reader->MoveNext())
        readRow(*reader);
    return true;
}

// The same for a query known beforehand.
template <class ReadRow>
bool ReadRows(const QString& query, ReadRow readRow, DatabaseError* error = nullptr)
{
    return ReadRowsOfQueryMadeOn([&query](CDatabaseConnector&) { return query; }, readRow, error);
}

// A text column read whole (GetFieldValue takes at most ShortTextLength units) as the UTF-8
// bytes the server sends, so every character comes back, a U+0000 included. Empty for NULL.
inline QString ReadWholeText(CDatabaseRecordset& reader, SQLUSMALLINT column)
{
    // Four bytes per character of the longest text a column holds.
    constexpr qsizetype MaxBytes = 4 * 65535;
    // Nearly every text fits the first part: one driver call and no buffer of its own.
    constexpr qsizetype PartBytes = 1024;
    char part[PartBytes];
    qsizetype filled = 0;
    if (!reader.GetLongBinaryPart(column, part, PartBytes, filled) || filled == 0)
        return QString();
    if (filled < PartBytes)
        return TextFromUtf8(part, filled);
    QByteArray bytes(part, filled);
    while (bytes.size() < MaxBytes &&
           reader.GetLongBinaryPart(column, part, std::min(PartBytes, MaxBytes - bytes.size()), filled) && filled > 0) {
        bytes.append(part, filled);
        if (filled < PartBytes)
            break;
    }
    return TextFromUtf8(bytes.constData(), bytes.size());
}
