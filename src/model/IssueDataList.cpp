#include "model/IssueDataList.h"

#include "db/DatabaseConnector.h"
#include "db/DatabaseRecordset.h"
#include "db/SqlFormat.h"
#include "model/OwnedCopy.h"
#include "model/ReadBack.h"
#include "model/ReadRows.h"
#include "model/Statements.h"
#include "model/TableNames.h"
#include "model/Timestamp.h"

#include <utility>

namespace {

bool HasAllUsers(const CIssueDataItem& item)
{
    return item.GetReporter() && item.GetResolver() && item.GetConfirmer();
}

// The user ids an issue refers to: those of its users.
CIssueDataItem::UserIds UserIdsOf(const CIssueDataItem& item)
{
    return {item.GetReporter()->m_nID, item.GetResolver()->m_nID, item.GetConfirmer()->m_nID};
}

// Hands the thirteen values an issue stores (Sql::IssueValues), with the user ids given, to use.
template <class Use>
QString WithIssueValues(const CIssueDataItem& item, const CIssueDataItem::UserIds& ids, Use use)
{
    return use(item.GetTitle(), item.GetProduct(), item.GetComponent(), item.GetVersion(), item.GetPlatform(),
               item.m_nStatus, item.m_nImportance, item.GetMilestone(), ids.reporter, ids.resolver, ids.confirmer,
               item.GetDependencies(), item.GetDistribution());
}

// The INSERT and its FindIssue carry the same values.
QString FormatIssueStatement(const SqlStatementOf<SqlKinds<Sql::Table>, Sql::IssueValues>& statement,
                             const CIssueDataItem& item)
{
    return WithIssueValues(item, UserIdsOf(item),
                           [&](const auto&... values) { return FormatSQL(statement, TableName::Data, values...); });
}

// The issue's UPDATE, made only while the row still holds what shown holds.
QString FormatUnchangedUpdate(const CIssueDataItem& item, const CIssueDataItem& shown)
{
    return WithIssueValues(item, UserIdsOf(item), [&](const auto&... values) {
        return WithIssueValues(shown, shown.m_storedUserIds, [&](const auto&... shownValues) {
            return FormatSQL(Sql::UpdateIssueUnchanged, TableName::Data, values..., item.m_nID, shownValues...);
        });
    });
}

// Appends one condition to a search clause: the first one opens it with WHERE.
template <class Kind>
void AppendCondition(SqlClause& clause, const Sql::SearchFragment<Kind>& fragment, typename Kind::Argument value)
{
    clause.Append(clause.IsEmpty() ? fragment.first : fragment.further, value);
}

void AppendText(SqlClause& clause, const Sql::SearchFragment<Sql::Pattern>& fragment, const QString& text)
{
    if (!text.isEmpty())
        AppendCondition(clause, fragment, text);
}

void AppendCode(SqlClause& clause, const Sql::SearchFragment<Sql::Number>& fragment, quint32 code)
{
    if (code != 0)
        AppendCondition(clause, fragment, code);
}

void AppendUser(SqlClause& clause, const Sql::SearchFragment<Sql::Number>& fragment, const CIssueUserItem* user)
{
    if (user)
        AppendCondition(clause, fragment, user->m_nID);
}

} // namespace

bool CIssueDataList::LoadAll()
{
    return LoadIssues(FormatSQL(Sql::SelectIssues, TableName::Data, RowLimit));
}

bool CIssueDataList::Search(const CIssueDataItem* criteria)
{
    if (!criteria)
        return LoadAll();
    return LoadIssues(FormatSQL(Sql::SearchIssues, TableName::Data, BuildSearchClause(*criteria), RowLimit));
}

SqlClause CIssueDataList::BuildSearchClause(const CIssueDataItem& criteria)
{
    SqlClause clause;
    AppendText(clause, Sql::SearchTitle, criteria.GetTitle());
    AppendText(clause, Sql::SearchProduct, criteria.GetProduct());
    AppendText(clause, Sql::SearchComponent, criteria.GetComponent());
    AppendText(clause, Sql::SearchVersion, criteria.GetVersion());
    AppendText(clause, Sql::SearchPlatform, criteria.GetPlatform());
    AppendCode(clause, Sql::SearchStatus, criteria.m_nStatus);
    AppendCode(clause, Sql::SearchImportance, criteria.m_nImportance);
    AppendText(clause, Sql::SearchMilestone, criteria.GetMilestone());
    AppendUser(clause, Sql::SearchReporter, criteria.GetReporter());
    AppendUser(clause, Sql::SearchResolver, criteria.GetResolver());
    AppendUser(clause, Sql::SearchConfirmer, criteria.GetConfirmer());
    AppendText(clause, Sql::SearchDependencies, criteria.GetDependencies());
    AppendText(clause, Sql::SearchDistribution, criteria.GetDistribution());
    return clause;
}

bool CIssueDataList::LoadIssues(const QString& query)
{
    RemoveAll();
    // The issues' users are resolved against a fresh user list; without one, no issue is read.
    if (!m_listUsers.LoadAll()) {
        m_LastError = m_listUsers.LastError();
        return false;
    }
    const UserTable usersById = UsersById();
    return ReadRows(
        query,
        [&](CDatabaseRecordset& reader) {
            auto item = std::make_unique<CIssueDataItem>();
            ReadIssueRow(reader, usersById, *item);
            m_arrIssues.push_back(std::move(item));
        },
        &m_LastError);
}

// Texts are read whole: a row's values are compared with what was shown before an Update, and
// kept unless edited.
void CIssueDataList::ReadIssueRow(CDatabaseRecordset& reader, const UserTable& usersById, CIssueDataItem& item)
{
    const auto userOf = [&usersById](quint32 id) { return usersById.value(id, nullptr); };
    SQL_TIMESTAMP_STRUCT stamp{};
    const auto text = [&reader](SQLUSMALLINT column) { return ReadWholeText(reader, column); };
    reader.GetFieldValue(IssueColumn::Id, item.m_nID);
    item.SetTitle(text(IssueColumn::Title));
    item.SetProduct(text(IssueColumn::Product));
    item.SetComponent(text(IssueColumn::Component));
    item.SetVersion(text(IssueColumn::Version));
    item.SetPlatform(text(IssueColumn::Platform));
    reader.GetFieldValue(IssueColumn::Status, item.m_nStatus);
    reader.GetFieldValue(IssueColumn::Importance, item.m_nImportance);
    item.SetMilestone(text(IssueColumn::Milestone));
    reader.GetFieldValue(IssueColumn::ReporterId, item.m_storedUserIds.reporter);
    reader.GetFieldValue(IssueColumn::ResolverId, item.m_storedUserIds.resolver);
    reader.GetFieldValue(IssueColumn::ConfirmerId, item.m_storedUserIds.confirmer);
    item.SetDependencies(text(IssueColumn::Dependencies));
    item.SetDistribution(text(IssueColumn::Distribution));
    reader.GetFieldValue(IssueColumn::Modified, stamp);
    item.m_timeModified = TimestampToTime(stamp);
    item.SetReporter(userOf(item.m_storedUserIds.reporter));
    item.SetResolver(userOf(item.m_storedUserIds.resolver));
    item.SetConfirmer(userOf(item.m_storedUserIds.confirmer));
}

// Three users per row: found by id in a table made once, not by a walk through the list
// (the first user of an id, as FindUserByID finds it).
CIssueDataList::UserTable CIssueDataList::UsersById() const
{
    UserTable usersById;
    usersById.reserve(m_listUsers.GetSize());
    for (int index = 0; index < m_listUsers.GetSize(); ++index) {
        const CIssueUserItem* user = m_listUsers.GetAt(index);
        if (user && !usersById.contains(user->m_nID))
            usersById.insert(user->m_nID, user);
    }
    return usersById;
}

bool CIssueDataList::InsertItem(CIssueDataItem& item)
{
    if (!HasAllUsers(item))
        return false;
    const QString statement = FormatIssueStatement(Sql::InsertIssue, item);
    CDatabaseConnector db;
    if (!db.Connect() || !InsertAndReadBack(db, statement, TableName::Data, item.m_nID, &item.m_timeModified, nullptr,
                                            FormatIssueStatement(Sql::FindIssue, item))) {
        m_LastError = db.LastError();
        m_bOutcomeUnknown = StoreOutcomeUnknown();
        return false;
    }
    m_bOutcomeUnknown = false;
    item.m_storedUserIds = UserIdsOf(item);
    auto copy = std::make_unique<CIssueDataItem>();
    copy->CopyFrom(item);
    m_arrIssues.insert(m_arrIssues.begin(), std::move(copy));
    return true;
}

IssueUpdateResult CIssueDataList::UpdateItem(CIssueDataItem& item, const CIssueDataItem& shown)
{
    IssueUpdateResult result;
    if (!HasAllUsers(item))
        return result;
    CDatabaseConnector db;
    if (!db.Connect() || !db.ExecuteSQL(FormatUnchangedUpdate(item, shown))) {
        result.error = db.LastError();
        m_LastError = result.error;
        return result;
    }
    if (db.m_nRowCount == 0) {
        // Nothing written: the row is gone or holds something else than was shown, or (within
        // the second it was stored) it already holds what item holds.
        CDatabaseRecordset reader(db.GetConnectionHandle());
        if (!reader.Open(FormatSQL(Sql::SelectIssue, TableName::Data, item.m_nID))) {
            result.error = reader.LastError();
            m_LastError = result.error;
            return result;
        }
        if (reader.IsEOF()) {
            result.outcome = IssueUpdateResult::Deleted;
            return result;
        }
        result.stored = std::make_unique<CIssueDataItem>();
        ReadIssueRow(reader, UsersById(), *result.stored);
        if (!DifferingFields(*result.stored, shown).isEmpty()) {
            result.outcome = IssueUpdateResult::ChangedByOthers;
            return result;
        }
        result.stored.reset();
    }
    ReadBackModified(db, TableName::Data, item.m_nID, item.m_timeModified);
    db.Close();
    item.m_storedUserIds = UserIdsOf(item);
    if (CopyIntoElement(FindItem(item.m_nID), item))
        result.outcome = IssueUpdateResult::Stored;
    return result;
}

const CIssueDataItem* CIssueDataList::FindItem(quint32 id) const
{
    for (const auto& item : m_arrIssues) {
        if (item->m_nID == id)
            return item.get();
    }
    return nullptr;
}

CIssueDataItem* CIssueDataList::FindItem(quint32 id)
{
    return const_cast<CIssueDataItem*>(std::as_const(*this).FindItem(id));
}

bool CIssueDataList::LoadBlocks(quint32 issueId, QString& blocks, DatabaseError* error) const
{
    blocks.clear();
    return ReadRows(
        FormatSQL(Sql::SelectBlocks, TableName::Data, issueId),
        [&](CDatabaseRecordset& reader) {
            quint32 id = 0;
            if (!reader.GetFieldValue(1, id))
                return;
            if (!blocks.isEmpty())
                blocks += u' ';
            blocks += QString::number(id);
        },
        error);
}
