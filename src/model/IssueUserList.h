#pragma once

#include "db/DatabaseError.h"
#include "model/IssueUserItem.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

// All users, in full-name order behind the no-user placeholder " " (id 0), and
// the person running the client.
class CIssueUserList {
public:
    CIssueUserList() = default;
    // A deep copy, for work on another thread.
    CIssueUserList(const CIssueUserList& other);
    CIssueUserList& operator=(const CIssueUserList&) = delete;
    CIssueUserList(CIssueUserList&&) = default;
    CIssueUserList& operator=(CIssueUserList&&) = default;

    void RemoveAll();
    // Takes the users other read (and its error); the current user stays.
    void TakeUsers(CIssueUserList&& other);
    // Reloads from the database; false without a connection (then only the placeholder is held).
    bool LoadAll();
    // Adds a row, writes the new id into item and puts a copy at the front.
    // False, with item and the list unchanged, when nothing was stored.
    bool InsertUser(CIssueUserItem& item);
    // Changes the row and the element with item's id; false when either is missing.
    bool UpdateUser(const CIssueUserItem& item);
    // The first element with that id, found in a table kept with the list (a thread,
    // a list of issues and a start with many users each look up many).
    const CIssueUserItem* FindUserByID(quint32 id) const;
    CIssueUserItem* FindUserByID(quint32 id);
    // The first element whose full name is exactly name (case-sensitive), owned by the list.
    const CIssueUserItem* FindUserByName(const QString& name) const;
    // A new item read from the database, or null unless exactly one row has that name.
    struct FromDatabase {};
    std::unique_ptr<CIssueUserItem> FindUserByName(const QString& name, FromDatabase) const;
    // Finds or registers the account running the client.
    bool IdentifyCurrentUser();

    int GetSize() const { return static_cast<int>(m_arrUsers.size()); }
    const CIssueUserItem* GetAt(int index) const { return m_arrUsers[static_cast<size_t>(index)].get(); }
    CIssueUserItem* GetAt(int index) { return m_arrUsers[static_cast<size_t>(index)].get(); }
    // Why the last load, insert or update failed.
    const DatabaseError& LastError() const { return m_LastError; }
    quint32 GetCurrentUserID() const { return m_nCurrentUserID; }
    QString GetCurrentUserName() const { return m_strCurrentUserName; }
    QString GetCurrentUserEmail() const { return m_strCurrentUserEmail; }
    void SetCurrentUserEmail(const QString& address) { m_strCurrentUserEmail = address; }

    quint32 m_nCurrentUserID = 0;

private:
    QString m_strCurrentUserName;
    QString m_strCurrentUserEmail;
    // Builds m_byId afresh from m_arrUsers.
    void IndexUsers();

    std::vector<std::unique_ptr<CIssueUserItem>> m_arrUsers;
    QHash<quint32, CIssueUserItem*> m_byId;
    DatabaseError m_LastError;
};
