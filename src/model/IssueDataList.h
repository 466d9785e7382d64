#pragma once

#include "db/DatabaseError.h"
#include "db/Result.h"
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
    // at index 0. Fails, with item and the list unchanged, when a user is missing, there
    // is no connection or no row was stored (the outcome is unknown when the connection
    // was lost once the issue was sent and no server could tell; storing it again asks first).
    Result<> InsertItem(CIssueDataItem& item);
    // InsertItem in two steps: the row, on any thread and without the list, then the copy.
    static Result<> StoreNewItem(CIssueDataItem& item);
    void AddStoredItem(const CIssueDataItem& item);
    // Stores item over the row with its id while that row still holds what shown holds (the
    // issue as the user saw it), writes the new time back and copies item into the element
    // with that id. Otherwise nothing is written and the result says why: the row changed
    // (with the row as it is now) or is gone; or it fails (a missing user, no connection, a
    // failed statement, or no element with that id).
    Result<IssueUpdate> UpdateItem(CIssueDataItem& item, const CIssueDataItem& shown);
    // UpdateItem's row, on any thread and without the list; users resolves the stored row's.
    static Result<IssueUpdate> StoreOverShown(CIssueDataItem& item, const CIssueDataItem& shown,
                                              const CIssueUserList& users);
    // The element with item's id takes item's fields; false when there is none.
    bool CopyIntoElement(const CIssueDataItem& item);
    // Takes the issues and users that loaded read (on another thread); the current user stays.
    void TakeContents(CIssueDataList&& loaded);
    const CIssueDataItem* FindItem(quint32 id) const;
    CIssueDataItem* FindItem(quint32 id);
    void RemoveAll() { m_arrIssues.clear(); }
    CIssueUserList& GetUserList() { return m_listUsers; }
    const CIssueUserList& GetUserList() const { return m_listUsers; }

    // Replaces every element with at most 100 issues matching every criterion given in
    // criteria (null: exactly LoadAll), newest first.
    bool Search(const CIssueDataItem* criteria);
    // The ids of the issues whose dependencies name issueId, ascending, space-separated.
    // Fails when the connection or the query failed.
    static Result<QString> LoadBlocks(quint32 issueId);
    // The WHERE clause Search sends for criteria (empty when nothing is given).
    static QString BuildSearchClause(const CIssueDataItem& criteria);

    // Why the last load or search failed: without a connection (it returned false) or in the
    // query (it read no rows).
    const DatabaseError& LastError() const { return m_LastError; }

    int GetSize() const { return static_cast<int>(m_arrIssues.size()); }
    const CIssueDataItem* GetAt(int index) const { return m_arrIssues[static_cast<size_t>(index)].get(); }
    CIssueDataItem* GetAt(int index) { return m_arrIssues[static_cast<size_t>(index)].get(); }

private:
    // Replaces every element with the rows of query (the columns of the issue
    // SELECT) after reloading the users they refer to. False when the users or
    // the issues cannot be reached.
    bool LoadIssues(const QString& query);
    using UserTable = QHash<quint32, const CIssueUserItem*>;
    // The users of users by id.
    static UserTable UsersById(const CIssueUserList& users);
    // Fills item from the current row of the issue SELECT, its users from usersById.
    static void ReadIssueRow(CDatabaseRecordset& reader, const UserTable& usersById, CIssueDataItem& item);

    CIssueUserList m_listUsers;
    std::vector<std::unique_ptr<CIssueDataItem>> m_arrIssues;
    DatabaseError m_LastError;
};
