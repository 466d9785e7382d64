#pragma once

#include "db/DatabaseError.h"
#include "model/IssueHistoryItem.h"

#include <vector>

// The history of one issue, newest first, as the server recorded it.
class CIssueHistoryList {
public:
    // Replaces the contents with the issue's history. False only without a
    // connection; on a database without the history it holds nothing.
    bool LoadIssueHistory(quint32 issueId);
    const DatabaseError& LastError() const { return m_LastError; }

    int GetSize() const { return static_cast<int>(m_arrItems.size()); }
    const CIssueHistoryItem& GetAt(int index) const { return m_arrItems[static_cast<size_t>(index)]; }

private:
    std::vector<CIssueHistoryItem> m_arrItems;
    DatabaseError m_LastError;
};
