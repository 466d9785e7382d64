#include "model/ChangeFeed.h"

#include "db/DatabaseConnector.h"
#include "db/DatabaseRecordset.h"
#include "db/SqlFormat.h"
#include "model/Statements.h"
#include "model/TableNames.h"
#include "model/Timestamp.h"

#include <algorithm>

namespace {

// The first column of a one-row query as text; nothing when there is no row.
std::optional<QString> QueryText(CDatabaseConnector& db, const char16_t* statement)
{
    CDatabaseRecordset reader(db.GetConnectionHandle());
    QString value;
    if (!reader.Open(FormatSQL(statement, {TableName::History})) || reader.IsEOF())
        return std::nullopt;
    reader.GetFieldValue(1, value);
    return value;
}

} // namespace

namespace ChangeFeed {

std::optional<quint32> ReadLastId(CDatabaseConnector& db)
{
    const std::optional<QString> last = QueryText(db, Sql::SelectLastHistoryId);
    if (!last)
        return std::nullopt;
    return last->toUInt();
}

QString ReadSessionAccount(CDatabaseConnector& db)
{
    return QueryText(db, Sql::SelectSessionAccount).value_or(QString());
}

bool ReadChangesAfter(CDatabaseConnector& db, quint32& lastId, QList<IssueChange>& found)
{
    // The newest id first: one number without the columns' descriptions, which the
    // rows themselves would bring even when there are none.
    const std::optional<quint32> newest = ReadLastId(db);
    if (!newest)
        return false;
    if (*newest <= lastId)
        return true;
    CDatabaseRecordset reader(db.GetConnectionHandle());
    if (!reader.Open(FormatSQL(Sql::SelectHistoryAfter, {TableName::History, lastId, RowsPerRead})))
        return false;
    for (; !reader.IsEOF(); reader.MoveNext()) {
        IssueChange change;
        SQL_TIMESTAMP_STRUCT stamp{};
        reader.GetFieldValue(1, change.historyId);
        reader.GetFieldValue(2, change.issueId);
        reader.GetFieldValue(3, change.field);
        reader.GetFieldValue(4, change.account);
        reader.GetFieldValue(5, stamp);
        change.changed = TimestampToTimeOrZero(stamp);
        lastId = std::max(lastId, change.historyId);
        found.append(change);
    }
    return true;
}

} // namespace ChangeFeed
