#pragma once

#include "db/DatabaseError.h"
#include "db/Result.h"
#include "db/SqlFormat.h"
#include "model/IssueDataItem.h"
#include "model/IssueSort.h"
#include "model/IssueUpdate.h"
#include "model/IssueUserList.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class CDatabaseConnector;
class CDatabaseRecordset;

// The issues the window shows, newest first, and the users they refer to.
class CIssueDataList {
public:
    static constexpr quint32 RowLimit = 100;

    // Replaces every element with the 100 issues of highest id, newest first. Fails without a
    // connection (the users first: without them no issue is read), reading nothing, when the
    // query fails (QueryFailed), and as Unreadable at an issue whose stored time cannot be
    // converted (the issues before it stay).
    Result<> LoadAll();
    // Stores item as a new row, writes the new id and time back into it and puts a copy
    // at index 0. Fails, with item and the list unchanged, when a user is missing, a text
    // holds half of a surrogate pair (nothing is sent), there is no connection or no row was stored (the outcome is
    // unknown when the connection was lost once the issue was sent and no server could tell; storing it again asks
    // first).
    Result<> InsertItem(CIssueDataItem& item);
    // InsertItem in two steps: the row, on any thread and without the list, then the copy.
    static Result<> StoreNewItem(CIssueDataItem& item);
    void AddStoredItem(const CIssueDataItem& item);
    // Stores item over the row with its id while that row still holds what shown holds (the
    // issue as the user saw it), writes the new time back and copies item into the element
    // with that id. Stored is said only when the row then holds item's values (also when
    // the answer was lost, or no row was counted, and the row is read to tell). Otherwise
    // the result says why: the row changed (with the row as it is now), is gone or was kept
    // as shown; or it fails (a missing user, a half character, no connection, a failed
    // statement, an answer lost while the row stayed as shown, or no element with that id).
    Result<IssueUpdate> UpdateItem(CIssueDataItem& item, const CIssueDataItem& shown);
    // UpdateItem's row, on any thread and without the list; users resolves the stored row's.
    static Result<IssueUpdate> StoreOverShown(CIssueDataItem& item, const CIssueDataItem& shown,
                                              const CIssueUserList& users);
    // The element with item's id takes item's fields; false when there is none.
    bool CopyIntoElement(const CIssueDataItem& item);
    // Takes the issues and users that loaded read (on another thread), and its query for FetchMore;
    // the current user stays.
    void TakeContents(CIssueDataList&& loaded);
    const CIssueDataItem* FindItem(quint32 id) const;
    CIssueDataItem* FindItem(quint32 id);
    void RemoveAll() { m_arrIssues.clear(); }
    CIssueUserList& GetUserList() { return m_listUsers; }
    const CIssueUserList& GetUserList() const { return m_listUsers; }

    // Replaces every element with at most 100 issues matching every criterion given in
    // criteria (null: exactly LoadAll), newest first. The search index narrows the candidates
    // where it can (IssueSearchIndex.h); the rows are those the plain statement finds. Fails as
    // LoadAll does.
    Result<> Search(const CIssueDataItem* criteria);
    // The same in the given order (the newest first: exactly Search(criteria)). The list keeps
    // the criteria and the order for FetchMore and CountMatches.
    Result<> Search(const CIssueDataItem* criteria, IssueSort sort);
    // Appends the next (up to) 100 issues of the last load or search in its order, leaving out
    // any already held (issues stored meanwhile move the later ones down). Fails without a
    // connection or when the query fails; the elements held stay.
    Result<> FetchMore();
    // Whether the last load, search or fetch read a whole screen, so that more may follow.
    bool HasMore() const { return m_bHasMore; }
    // The number of all issues the last load or search matches (not only those read).
    Result<quint32> CountMatches();
    // The last load or search again in another order, from its first screen.
    Result<> Sort(IssueSort sort);
    // Replaces every element with the issue of that id alone (none when there is no such issue).
    Result<> LoadIssue(quint32 id);
    // The order of the last load or search, and whether it had criteria.
    IssueSort QuerySort() const { return m_QuerySort; }
    bool HasQueryCriteria() const { return m_pQueryCriteria != nullptr; }
    // A list without issues that continues the last load or search where it stopped, with copies
    // of the users: FetchMore, Sort and CountMatches on it run on another thread while this list
    // is shown.
    CIssueDataList QueryCopy() const;
    // Appends the issues fetched read (a QueryCopy after FetchMore) that are not held yet, their
    // users taken from this list, and continues from where fetched stopped.
    void TakeFetched(CIssueDataList&& fetched);
    // How many of fetched's issues TakeFetched would append.
    int CountNotHeld(const CIssueDataList& fetched) const;
    // The ids of the issues whose dependencies name issueId, ascending, space-separated.
    // Fails when the connection or the query failed.
    static Result<QString> LoadBlocks(quint32 issueId);
    // Of ids, those that no stored issue has, in their order. Fails when the connection or
    // the query failed.
    static Result<QList<quint32>> FindMissingIssues(const QList<quint32>& ids);
    // The WHERE clause Search sends for criteria (empty when nothing is given).
    static SqlClause BuildSearchClause(const CIssueDataItem& criteria);

    int GetSize() const { return static_cast<int>(m_arrIssues.size()); }
    const CIssueDataItem* GetAt(int index) const { return m_arrIssues[static_cast<size_t>(index)].get(); }
    CIssueDataItem* GetAt(int index) { return m_arrIssues[static_cast<size_t>(index)].get(); }

private:
    // Replaces every element with the rows of the query makeQuery makes on the connection (the
    // columns of the issue SELECT) after reloading the users they refer to. Fails when the users
    // or the issues cannot be read.
    Result<> LoadIssues(const std::function<QString(CDatabaseConnector&)>& makeQuery);
    // Appends the rows of the query makeQuery makes, their users from the list, skipping ids held.
    Result<> AppendIssues(const std::function<QString(CDatabaseConnector&)>& makeQuery);
    // Keeps what the next FetchMore and CountMatches continue (no criteria: every issue).
    void KeepQuery(const CIssueDataItem* criteria, IssueSort sort);
    // The SELECT of the kept query's screen that skips offset rows.
    QString PageStatement(CDatabaseConnector& db, quint32 offset) const;
    using UserTable = QHash<quint32, const CIssueUserItem*>;
    // The users of users by id.
    static UserTable UsersById(const CIssueUserList& users);
    // The ids of the issues held, for the rows a further read may bring again.
    QSet<quint32> HeldIds() const;
    // After an update that wrote no row or lost its answer (db's last error then), reads the
    // row and tells what became of the update: Stored when it holds item's values.
    static Result<IssueUpdate> JudgeByStoredRow(CDatabaseConnector& db, const CIssueDataItem& item,
                                                const CIssueDataItem& shown, const CIssueUserList& users);
    // Fills item from the current row of the issue SELECT, its users from usersById; false when
    // its time cannot be converted.
    static bool ReadIssueRow(CDatabaseRecordset& reader, const UserTable& usersById, CIssueDataItem& item);

    CIssueUserList m_listUsers;
    std::vector<std::unique_ptr<CIssueDataItem>> m_arrIssues;
    // What FetchMore continues: the criteria (none: every issue), the order, the rows read so far.
    std::unique_ptr<CIssueDataItem> m_pQueryCriteria;
    IssueSort m_QuerySort;
    quint32 m_nQueryRowsRead = 0;
    bool m_bHasMore = false;
};
