/*
 * Reads one issue's history with a single query, turning each row into an item of the list.
 */
#include "model/IssueHistoryList.h"

#include "db/SqlFormat.h"
#include "model/ReadRows.h"
#include "model/Statements.h"
#include "model/TableNames.h"
#include "model/Timestamp.h"

Result<> CIssueHistoryList::LoadIssueHistory(quint32 issueId)
{
    // Cleared before the query runs, so after a failed load the list never shows the rows of the
    // issue loaded before.
    m_arrItems.clear();
    const Result<> read =
        ReadRows(FormatSQL(Sql::SelectHistory, TableName::History, issueId), [&](CDatabaseRecordset& reader) {
            CIssueHistoryItem item;
            item.m_nIssueID = issueId;
            SQL_TIMESTAMP_STRUCT stamp{};
            reader.GetFieldValue(1, item.m_nID);
            reader.GetFieldValue(2, item.m_strField);
            reader.GetFieldValue(3, item.m_strOldValue);
            reader.GetFieldValue(4, item.m_strNewValue);
            reader.GetFieldValue(5, item.m_strAccount);
            reader.GetFieldValue(6, stamp);
            // A time that cannot be converted does not reject the row here, as it does for notes
            // and files.
            item.m_timeChanged = TimestampToTimeOrZero(stamp);
            m_arrItems.push_back(std::move(item));
        });
    // A database without the history fails the query: there is none to read.
    if (read.QueryFailed())
        return {};
    return read;
}
