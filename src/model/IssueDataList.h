#pragma once

#include "db/DatabaseError.h"
#include "db/SqlFormat.h"
#include "model/IssueDataItem.h"
#include "model/IssueUpdate.h"
#include "model/IssueUserList.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

class CDatabaseRecordset;

// The issues the window shows, newest first, and the users they refer to.
class CIssueDataList {
public:
    static constexpr quint32 RowLimit = 100;

    // Replaces every element with the 100 issues of highest id, newest first.
    bool LoadAll();
    // Stores item as a new row, writes the new id and time back into it and puts a copy
    // at index 0. False, with item and the list unchanged, when a user is missing, there
    // is no connection or no row was stored.
    bool InsertItem(CIssueDataItem& item);
    // Stores item over the row with its id while that row still holds what shown holds (the
    // issue as the user saw it), writes the new time back and copies item into the element
    // with that id. Otherwise nothing is written and the result says why: the row changed
    // (with the row as it is now) or is gone, or the update failed (a missing user, no
    // connection, a failed statement, or no element with that id).
    IssueUpdateResult UpdateItem(CIssueDataItem& item, const CIssueDataItem& shown);
    const CIssueDataItem* FindItem(quint32 id) const;
    CIssueDataItem* FindItem(quint32 id);
    void RemoveAll() { m_arrIssues.clear(); }
    CIssueUserList& GetUserList() { return m_listUsers; }
    const CIssueUserList& GetUserList() const { return m_listUsers; }

    // Replaces every element with at most 100 issues matching every criterion given in
    // criteria (null: exactly LoadAll), newest first.
    bool Search(const CIssueDataItem* criteria);
    // The ids of the issues whose dependencies name issueId, ascending, space-separated.
    // error, when given, receives why the connection or the query failed.
    bool LoadBlocks(quint32 issueId, QString& blocks, DatabaseError* error = nullptr) const;
    // The WHERE clause Search sends for criteria (empty when nothing is given).
    static SqlClause BuildSearchClause(const CIssueDataItem& criteria);

    // Why the last load, search, insert or update failed.
    const DatabaseError& LastError() const { return m_LastError; }
    // After a failed InsertItem: the connection was lost once the issue was sent and no
    // server could tell whether it was stored (storing it again asks first).
    bool LastOutcomeUnknown() const { return m_bOutcomeUnknown; }

    int GetSize() const { return static_cast<int>(m_arrIssues.size()); }
    const CIssueDataItem* GetAt(int index) const { return m_arrIssues[static_cast<size_t>(index)].get(); }
    CIssueDataItem* GetAt(int index) { return m_arrIssues[static_cast<size_t>(index)].get(); }

private:
    // Replaces every element with the rows of query (the columns of the issue
    // SELECT) after reloading the users they refer to. False when the users or
    // the issues cannot be reached.
    bool LoadIssues(const QString& query);
    using UserTable = QHash<quint32, const CIssueUserItem*>;
    // The users of the list by id.
    UserTable UsersById() const;
    // Fills item from the current row of the issue SELECT, its users from usersById.
    static void ReadIssueRow(CDatabaseRecordset& reader, const UserTable& usersById, CIssueDataItem& item);

    CIssueUserList m_listUsers;
    std::vector<std::unique_ptr<CIssueDataItem>> m_arrIssues;
    DatabaseError m_LastError;
    bool m_bOutcomeUnknown = false;
};
