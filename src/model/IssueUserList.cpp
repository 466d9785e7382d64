/*
 * Keeps the users in memory as a vector of owned items with a hash from id to item, and carries an
 * insert or update to the database first and to memory only once that succeeded. The hash holds
 * bare pointers to the vector's items, so code that replaces items must bring both up to date
 * together; where two items share an id, the hash names the first. The current user is looked up
 * by account name and, when no row comes back, added through the same insert as any other user, so
 * it joins the list too.
 */
#include "model/IssueUserList.h"

#include "db/DatabaseConnector.h"
#include "db/SqlFormat.h"
#include "model/OwnedCopy.h"
#include "model/ReadBack.h"
#include "model/ReadRows.h"
#include "model/Statements.h"
#include "model/TableNames.h"
#include "platform/AccountName.h"

#include <algorithm>
#include <utility>

namespace {

quint32 FlagValue(bool flag)
{
    return flag ? 1 : 0;
}

// Every stored user with that full name, in the order the server returns them.
// Fails without a connection or when the query fails.
Result<> LoadUsersNamed(const QString& name, std::vector<CIssueUserItem>& users)
{
    return ReadRows(FormatSQL(Sql::SelectUserByName, TableName::User, name), [&](CDatabaseRecordset& reader) {
        CIssueUserItem user;
        // The query selects only id, address and notification, so the name comes from the argument
        // and the columns count from 1 at the id.
        user.SetFullName(name);
        QString address;
        quint32 notification = 0;
        reader.GetFieldValue(1, user.m_nID);
        reader.GetFieldValue(2, address);
        reader.GetFieldValue(3, notification);
        user.SetEmailAddress(address);
        user.SetNotification(notification != 0);
        users.push_back(std::move(user));
    });
}

} // namespace

CIssueUserList::CIssueUserList(const CIssueUserList& other)
    : m_nCurrentUserID(other.m_nCurrentUserID), m_strCurrentUserName(other.m_strCurrentUserName),
      m_strCurrentUserEmail(other.m_strCurrentUserEmail)
{
    // Empty slots are copied as empty, so an index means the same user in both lists. The copies
    // have new addresses, which is why the hash is built afresh and not copied.
    m_arrUsers.reserve(other.m_arrUsers.size());
    for (const auto& user : other.m_arrUsers)
        m_arrUsers.push_back(user ? std::make_unique<CIssueUserItem>(*user) : nullptr);
    IndexUsers();
}

void CIssueUserList::IndexUsers()
{
    m_byId.clear();
    m_byId.reserve(qsizetype(m_arrUsers.size()));
    for (const auto& user : m_arrUsers) {
        // The first item with an id wins, as in LoadAll.
        if (user && !m_byId.contains(user->m_nID))
            m_byId.insert(user->m_nID, user.get());
    }
}

void CIssueUserList::TakeUsers(CIssueUserList&& other)
{
    // Moving the vector hands over the items without changing their addresses, so the pointers in
    // the moved hash stay valid. The items held before are destroyed here, and pointers to them
    // must not be used afterwards.
    m_arrUsers = std::move(other.m_arrUsers);
    m_byId = std::move(other.m_byId);
}

void CIssueUserList::RemoveAll()
{
    m_arrUsers.clear();
    m_byId.clear();
}

Result<> CIssueUserList::LoadAll()
{
    RemoveAll();
    // Stored and indexed before the query runs, so index 0 is the placeholder even when no row can
    // be read, and no row can take over its id in the hash.
    auto placeholder = std::make_unique<CIssueUserItem>();
    placeholder->SetFullName(QStringLiteral(" "));
    m_byId.insert(placeholder->m_nID, placeholder.get());
    m_arrUsers.push_back(std::move(placeholder));

    return ReadRows(FormatSQL(Sql::SelectUsers, TableName::User), [&](CDatabaseRecordset& reader) {
        auto user = std::make_unique<CIssueUserItem>();
        quint32 notification = 0;
        reader.GetFieldValue(1, user->m_nID);
        // Whole, so that a name is shown and an address kept as stored.
        user->SetFullName(ReadWholeText(reader, 2));
        user->SetEmailAddress(ReadWholeText(reader, 3));
        reader.GetFieldValue(4, notification);
        user->SetNotification(notification != 0);
        if (!m_byId.contains(user->m_nID))
            m_byId.insert(user->m_nID, user.get());
        // The hash entry was made from the raw pointer just before; moving the unique_ptr leaves
        // the item where it is.
        m_arrUsers.push_back(std::move(user));
    });
}

Result<> CIssueUserList::InsertUser(CIssueUserItem& item)
{
    const QString statement = FormatSQL(Sql::InsertUser, TableName::User, item.GetFullName(), item.GetEmailAddress(),
                                        FlagValue(item.GetNotification()));
    CDatabaseConnector db;
    if (!db.Connect())
        return Result<>::Failed(db.LastError());
    // Without a find query, a lost connection counts as a failure and is not asked about again.
    // The new id is in item.m_nID before the copy below is made, so the copy and the hash key
    // agree.
    if (Result<> stored = InsertAndReadBack(db, statement, TableName::User, item.m_nID, nullptr); !stored)
        return stored;
    m_arrUsers.insert(m_arrUsers.begin(), std::make_unique<CIssueUserItem>(item));
    // Replaces an entry with the same id, which keeps the rule that the hash names the first item,
    // now the one at the front.
    m_byId.insert(item.m_nID, m_arrUsers.front().get());
    return {};
}

Result<> CIssueUserList::UpdateUser(const CIssueUserItem& item)
{
    const QString statement = FormatSQL(Sql::UpdateUser, TableName::User, item.GetFullName(), item.GetEmailAddress(),
                                        FlagValue(item.GetNotification()), item.m_nID);
    {
        CDatabaseConnector db;
        if (!db.Connect() || !db.ExecuteSQL(statement))
            return Result<>::Failed(db.LastError());
    }
    // The row is already written at this point, so a failure here means only that the list has no
    // item with that id. The item keeps its place, even if its new name would sort elsewhere.
    if (!CopyIntoElement(FindUserByID(item.m_nID), item))
        return Result<>::Failed();
    return {};
}

const CIssueUserItem* CIssueUserList::FindUserByID(quint32 id) const
{
    return m_byId.value(id, nullptr);
}

CIssueUserItem* CIssueUserList::FindUserByID(quint32 id)
{
    // as_const picks the const overload; without it this method would call itself without end.
    return const_cast<CIssueUserItem*>(std::as_const(*this).FindUserByID(id));
}

const CIssueUserItem* CIssueUserList::FindUserByName(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    for (const auto& user : m_arrUsers) {
        if (user && user->GetFullName() == name)
            return user.get();
    }
    return nullptr;
}

std::unique_ptr<CIssueUserItem> CIssueUserList::FindUserByName(const QString& name, FromDatabase) const
{
    std::vector<CIssueUserItem> users;
    // No row and several rows both give null, since neither tells which user is meant.
    if (name.isEmpty() || !LoadUsersNamed(name, users) || users.size() != 1)
        return nullptr;
    return std::make_unique<CIssueUserItem>(users.front());
}

Result<> CIssueUserList::IdentifyCurrentUser()
{
    const QString account = CurrentAccountName();
    if (account.isEmpty())
        return Result<>::Failed();
    // Set before the database is asked, so the name is known even when the lookup or the insert
    // fails.
    m_strCurrentUserName = account;

    // Should the name have been registered twice (two first starts at the same
    // moment), the oldest row stays the account's, rather than adding yet another.
    std::vector<CIssueUserItem> users;
    LoadUsersNamed(account, users);
    if (!users.empty()) {
        // The query has no ORDER BY, so the lowest id is searched for: rows 12 and 7 give 7,
        // whichever comes first.
        m_nCurrentUserID = std::min_element(users.begin(), users.end(), [](const auto& a, const auto& b) {
                               return a.m_nID < b.m_nID;
                           })->m_nID;
        return {};
    }
    CIssueUserItem user;
    user.SetFullName(account);
    Result<> inserted = InsertUser(user);
    if (inserted)
        m_nCurrentUserID = user.m_nID;
    return inserted;
}
