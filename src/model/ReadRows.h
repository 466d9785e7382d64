#pragma once

#include "db/DatabaseConnector.h"
#include "db/DatabaseRecordset.h"
#include "db/Result.h"
#include "db/StoredText.h"
#include "model/ModelTexts.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <optional>
#include <type_traits>

// Runs the query that makeQuery makes on a connection of its own (from what earlier statements on
// that connection answered; a connection kept from an earlier operation, or a new one when that
// was found dead: the query is then made and run again, unseen) and hands the reader to readRow
// once for each row of the result, in order. Fails with the driver's error without a connection,
// and as a failed query (it read no rows) when the query fails. A readRow that returns false for
// a row whose stored time it cannot convert stops the reading there: the rows before stay read,
// and the read fails as Unreadable.
template <class MakeQuery, class ReadRow>
Result<> ReadRowsOfQueryMadeOn(MakeQuery makeQuery, ReadRow readRow)
{
    CDatabaseConnector db;
    if (!db.Connect())
        return Result<>::Failed(db.LastError());
    std::optional<CDatabaseRecordset> reader(std::in_place, db.GetConnectionHandle());
    if (!reader->Open(makeQuery(db)) && db.ReplaceDeadKeptConnection(reader->LastError())) {
        reader.emplace(db.GetConnectionHandle());
        reader->Open(makeQuery(db));
    }
    if (!reader->LastError().IsEmpty()) {
        if (reader->LastError().IsConnectionLost())
            db.DiscardWhenClosed();
        return Result<>::FailedQuery(reader->LastError());
    }
    for (; !reader->IsEOF(); reader->MoveNext()) {
        if constexpr (std::is_same_v<decltype(readRow(*reader)), bool>) {
            if (!readRow(*reader))
                return Result<>::Unreadable(ModelTexts::StoredTimeUnreadable);
        } else {
            readRow(*reader);
        }
    }
    return {};
}

// The same for a query known beforehand.
template <class ReadRow>
Result<> ReadRows(const QString& query, ReadRow readRow)
{
    return ReadRowsOfQueryMadeOn([&query](CDatabaseConnector&) { return query; }, readRow);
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
