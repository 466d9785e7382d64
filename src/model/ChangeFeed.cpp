/*
 * Turns newly seen history rows into IssueChange entries by comparing ids with a Position the
 * caller keeps between reads. ReadStart sets that position and ReadChanges needs it: it probes
 * with a count, fetches rows only when the count differs or the newest id has grown, and uses
 * position.recent to drop ids it has already reported.
 */
#include "model/ChangeFeed.h"

#include "db/DatabaseConnector.h"
#include "db/DatabaseRecordset.h"
#include "db/SqlFormat.h"
#include "model/Statements.h"
#include "model/TableNames.h"
#include "model/Timestamp.h"

#include <algorithm>

namespace {

// The lowest id a read looks at again: LateRows below the newest seen, not below the start.
quint32 LowestUnsure(const ChangeFeed::Position& position)
{
    // With start 100, last 120 gives 100 and last 200 gives 150. For last below 50 the unsigned
    // subtraction would wrap, so 0 is used instead.
    return std::max(position.start, position.last > ChangeFeed::LateRows ? position.last - ChangeFeed::LateRows : 0);
}

} // namespace

namespace ChangeFeed {

std::optional<Position> ReadStart(CDatabaseConnector& db)
{
    CDatabaseRecordset reader(db.GetConnectionHandle());
    quint32 last = 0;
    if (!reader.Open(FormatSQL(Sql::SelectLastHistoryId, TableName::History)) || reader.IsEOF() ||
        !reader.GetFieldValue(1, last))
        return std::nullopt;
    return Position{last, last, {}};
}

QString ReadSessionAccount(CDatabaseConnector& db)
{
    CDatabaseRecordset reader(db.GetConnectionHandle());
    QString account;
    if (reader.Open(FormatSQL(Sql::SelectSessionAccount)) && !reader.IsEOF())
        reader.GetFieldValue(1, account);
    return account;
}

bool ReadChanges(CDatabaseConnector& db, Position& position, QList<IssueChange>& found)
{
    const quint32 low = LowestUnsure(position);
    {
        // First only how many rows lie above low and the newest: two numbers, without the
        // columns' descriptions that the rows would bring even when there are none.
        CDatabaseRecordset probe(db.GetConnectionHandle());
        quint32 rows = 0;
        quint32 newest = 0;
        if (!probe.Open(FormatSQL(Sql::CountHistoryAfter, TableName::History, low)) || probe.IsEOF() ||
            !probe.GetFieldValue(1, rows) || !probe.GetFieldValue(2, newest))
            return false;
        // With low 100 and recent {110, 120}, two rows and newest 120 mean nothing is new; a late
        // row 115 makes the count three, though the newest id stays 120.
        const auto seen = static_cast<quint32>(std::distance(position.recent.upper_bound(low), position.recent.end()));
        if (rows == seen && newest <= position.last)
            return true;
    }
    CDatabaseRecordset reader(db.GetConnectionHandle());
    // A failed query leaves position as it was, so the same rows can be asked for again.
    if (!reader.Open(FormatSQL(Sql::SelectHistoryAfter, TableName::History, low, RowsPerRead)))
        return false;
    for (; !reader.IsEOF(); reader.MoveNext()) {
        IssueChange change;
        SQL_TIMESTAMP_STRUCT stamp{};
        reader.GetFieldValue(1, change.historyId);
        if (!position.recent.insert(change.historyId).second)
            continue;
        reader.GetFieldValue(2, change.issueId);
        reader.GetFieldValue(3, change.field);
        reader.GetFieldValue(4, change.account);
        reader.GetFieldValue(5, stamp);
        change.changed = TimestampToTimeOrZero(stamp);
        position.last = std::max(position.last, change.historyId);
        found.append(change);
    }
    // last may have grown in the loop, so the bound is computed anew; ids at or below it are not
    // selected again and need not be remembered.
    position.recent.erase(position.recent.begin(), position.recent.upper_bound(LowestUnsure(position)));
    return true;
}

} // namespace ChangeFeed
