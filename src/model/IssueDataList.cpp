/*
 * Loads, searches and stores issues in the database and keeps those read as a list of elements. A
 * read first records its criteria and order with KeepQuery, then LoadIssues empties the list and
 * reloads the users, and AppendIssues turns rows into issues with copies of those users. FetchMore
 * continues from the kept query and the count of rows read, so these must change together with the
 * elements. A store goes to the database first and touches the list only once the row is known to
 * be stored. Updates are conditional on the row still holding what the user saw; when none is
 * counted or the answer is lost, the row itself is read to decide the outcome.
 */
#include "model/IssueDataList.h"

#include "db/DatabaseConnector.h"
#include "db/DatabaseRecordset.h"
#include "db/SqlFormat.h"
#include "model/IssueSearchIndex.h"
#include "model/ModelTexts.h"
#include "model/OwnedCopy.h"
#include "model/ReadBack.h"
#include "model/ReadRows.h"
#include "model/Statements.h"
#include "model/TableNames.h"
#include "model/Timestamp.h"

#include <QSet>

#include <algorithm>
#include <utility>

namespace {

// UserIdsOf dereferences all three users without a check, so a store must pass this test before it
// formats a statement or records the stored ids.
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
    // The order is that of Sql::IssueValues, shared by the INSERT, its FindIssue and both halves
    // of the conditional UPDATE; a value moved here moves in all of them.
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
    // The new values take their ids from item's users, which the caller has checked. The shown
    // values take the ids as read from the row, because shown may have an empty role when the user
    // list lacks that user; its condition must still match the id stored.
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
    // An empty text is no criterion, so an issue cannot be searched for by a field being empty.
    if (!text.isEmpty())
        AppendCondition(clause, fragment, text);
}

void AppendCode(SqlClause& clause, const Sql::SearchFragment<Sql::Number>& fragment, quint32 code)
{
    // Code 0 means none chosen and leaves the column unrestricted.
    if (code != 0)
        AppendCondition(clause, fragment, code);
}

void AppendUser(SqlClause& clause, const Sql::SearchFragment<Sql::Number>& fragment, const CIssueUserItem* user)
{
    if (user)
        AppendCondition(clause, fragment, user->m_nID);
}

} // namespace

Result<> CIssueDataList::LoadAll()
{
    // Dropping the criteria and order of an earlier search lets a later FetchMore continue this
    // load rather than that search.
    KeepQuery(nullptr, IssueSort());
    const QString query = FormatSQL(Sql::SelectIssues, TableName::Data, RowLimit);
    return LoadIssues([&query](CDatabaseConnector&) { return query; });
}

Result<> CIssueDataList::Search(const CIssueDataItem* criteria)
{
    return Search(criteria, IssueSort());
}

Result<> CIssueDataList::Search(const CIssueDataItem* criteria, IssueSort sort)
{
    // Null criteria in any other order go on below: PageStatement then builds an unrestricted
    // clause with that order.
    if (!criteria && sort.IsNewestFirst())
        return LoadAll();
    KeepQuery(criteria, sort);
    // The statement is made only once a connection exists, since BuildSearchSource needs one, and
    // from the kept query, so KeepQuery has to come first.
    return LoadIssues([this](CDatabaseConnector& db) { return PageStatement(db, 0); });
}

Result<> CIssueDataList::FetchMore()
{
    // The offset is the number of rows read, not GetSize(). Say 100 rows were read newest first
    // and InsertItem then added one: the list holds 101, the offset is 100, and the next rows
    // begin with the last old issue again. It is skipped as held, 99 are appended, and the count
    // becomes 200.
    return AppendIssues([this](CDatabaseConnector& db) { return PageStatement(db, m_nQueryRowsRead); });
}

Result<quint32> CIssueDataList::CountMatches()
{
    quint32 count = 0;
    const CIssueDataItem none;
    const CIssueDataItem& criteria = m_pQueryCriteria ? *m_pQueryCriteria : none;
    const SqlClause clause = BuildSearchClause(criteria);
    // The count uses the same criteria and source as the page statements but neither order nor
    // limit, so it covers matches not read yet. The list and its position stay as they are.
    const Result<> read = ReadRowsOfQueryMadeOn(
        [&](CDatabaseConnector& db) {
            return FormatSQL(Sql::CountIssuesFrom, BuildSearchSource(db, criteria, clause).from);
        },
        [&](CDatabaseRecordset& reader) { reader.GetFieldValue(1, count); });
    if (!read)
        return Result<quint32>::FailureOf(read);
    return count;
}

Result<> CIssueDataList::Sort(IssueSort sort)
{
    // KeepQuery lets go of the kept criteria before it copies the ones it is given.
    const std::unique_ptr<CIssueDataItem> criteria = std::move(m_pQueryCriteria);
    // The local pointer keeps the criteria alive until the search has copied them. It is null when
    // the last read had none, and newest first then leads back to LoadAll.
    return Search(criteria.get(), sort);
}

Result<> CIssueDataList::LoadIssue(quint32 id)
{
    // Forgets the criteria of an earlier search. At most one row follows, which is below RowLimit,
    // so HasMore() is false afterwards.
    KeepQuery(nullptr, IssueSort());
    const QString query = FormatSQL(Sql::SelectIssue, TableName::Data, id);
    return LoadIssues([&query](CDatabaseConnector&) { return query; });
}

CIssueDataList CIssueDataList::QueryCopy() const
{
    CIssueDataList copy;
    // The copy gets its own users, so a fetch on another thread does not look into this list's. It
    // holds no issues either, so its FetchMore cannot skip those held here; TakeFetched does that.
    copy.m_listUsers = CIssueUserList(m_listUsers);
    copy.KeepQuery(m_pQueryCriteria.get(), m_QuerySort);
    copy.m_nQueryRowsRead = m_nQueryRowsRead;
    copy.m_bHasMore = m_bHasMore;
    return copy;
}

void CIssueDataList::TakeFetched(CIssueDataList&& fetched)
{
    // The roles are resolved again from the stored ids, not taken from the fetched issues, so they
    // match this list's users even if these changed since QueryCopy. An id without a user here
    // leaves the role empty.
    const UserTable usersById = UsersById(m_listUsers);
    const auto userOf = [&usersById](quint32 id) { return usersById.value(id, nullptr); };
    const QSet<quint32> held = HeldIds();
    for (auto& item : fetched.m_arrIssues) {
        if (held.contains(item->m_nID))
            continue;
        item->SetReporter(userOf(item->m_storedUserIds.reporter));
        item->SetResolver(userOf(item->m_storedUserIds.resolver));
        item->SetConfirmer(userOf(item->m_storedUserIds.confirmer));
        // Moving leaves a null pointer behind in fetched, so CountNotHeld, which dereferences each
        // element, must be called before TakeFetched and not after it.
        m_arrIssues.push_back(std::move(item));
    }
    // Assigned, not added: the copy started from this list's count, so with 100 rows read before
    // and 100 fetched it already says 200.
    m_nQueryRowsRead = fetched.m_nQueryRowsRead;
    m_bHasMore = fetched.m_bHasMore;
}

int CIssueDataList::CountNotHeld(const CIssueDataList& fetched) const
{
    const QSet<quint32> held = HeldIds();
    return static_cast<int>(std::count_if(fetched.m_arrIssues.begin(), fetched.m_arrIssues.end(),
                                          [&held](const auto& item) { return !held.contains(item->m_nID); }));
}

void CIssueDataList::KeepQuery(const CIssueDataItem* criteria, IssueSort sort)
{
    m_pQueryCriteria.reset();
    if (criteria) {
        // The kept criteria are a copy of their own, so the caller's may change or go away before
        // the next FetchMore.
        m_pQueryCriteria = std::make_unique<CIssueDataItem>();
        m_pQueryCriteria->CopyFrom(*criteria);
    }
    m_QuerySort = sort;
}

QString CIssueDataList::PageStatement(CDatabaseConnector& db, quint32 offset) const
{
    const CIssueDataItem none;
    const CIssueDataItem& criteria = m_pQueryCriteria ? *m_pQueryCriteria : none;
    const SearchSource source = BuildSearchSource(db, criteria, BuildSearchClause(criteria));
    const SqlStatement<>& direction = m_QuerySort.ascending ? Sql::Ascending : Sql::Descending;
    SqlClause order;
    switch (m_QuerySort.column) {
    // The id column is named by the source, because the FROM part that BuildSearchSource chooses
    // determines how it must be written; the other columns have fixed clauses.
    case IssueSort::Column::Id: order = SqlClause::Of(Sql::OrderById, source.idColumn, direction); break;
    case IssueSort::Column::Title: order = SqlClause::Of(Sql::OrderByTitle, direction); break;
    case IssueSort::Column::Status: order = SqlClause::Of(Sql::OrderByStatus, direction); break;
    case IssueSort::Column::Importance: order = SqlClause::Of(Sql::OrderByImportance, direction); break;
    case IssueSort::Column::Assignee:
        order = SqlClause::Of(Sql::OrderByAssignee, TableName::User, TableName::User, direction);
        break;
    case IssueSort::Column::Modified: order = SqlClause::Of(Sql::OrderByModified, direction); break;
    }
    if (offset == 0)
        return FormatSQL(Sql::SelectIssuesFrom, source.from, order, RowLimit);
    return FormatSQL(Sql::SelectIssuesFromAfter, source.from, order, RowLimit, offset);
}

SqlClause CIssueDataList::BuildSearchClause(const CIssueDataItem& criteria)
{
    // The first criterion given opens the clause and later ones continue it. With only a product
    // and status 2 set, the product gets the WHERE form, the status the further form, and the rest
    // add nothing. Without criteria the clause stays empty.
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

Result<> CIssueDataList::LoadIssues(const std::function<QString(CDatabaseConnector&)>& makeQuery)
{
    // Emptied before anything can fail, so a failed load leaves no issues of the previous query.
    // It also makes HeldIds empty, so AppendIssues takes the new rows as a fresh start.
    RemoveAll();
    m_nQueryRowsRead = 0;
    m_bHasMore = false;
    // The issues' users are resolved against a fresh user list; without one, no issue is read.
    // A user query that failed still lets the issues be read.
    if (Result<> users = m_listUsers.LoadAll(); !users && !users.QueryFailed())
        return users;
    return AppendIssues(makeQuery);
}

Result<> CIssueDataList::AppendIssues(const std::function<QString(CDatabaseConnector&)>& makeQuery)
{
    // The table points into m_listUsers, which must not change while rows are read. The issues
    // themselves take copies, so they do not depend on it afterwards.
    const UserTable usersById = UsersById(m_listUsers);
    const QSet<quint32> held = HeldIds();
    quint32 read = 0;
    Result<> appended = ReadRowsOfQueryMadeOn(makeQuery, [&](CDatabaseRecordset& reader) {
        auto item = std::make_unique<CIssueDataItem>();
        if (!ReadIssueRow(reader, usersById, *item))
            return false;
        // Counted before the check for held ids, since a skipped row still occupies a place in the
        // query and the next offset must pass it.
        ++read;
        if (!held.contains(item->m_nID))
            m_arrIssues.push_back(std::move(item));
        return true;
    });
    // Added even when the read failed midway, because the rows appended before the failure stay
    // and the offset has to match them.
    m_nQueryRowsRead += read;
    // A full screen only suggests more. With exactly 200 matches, the second screen still gives
    // true, and a third read of 0 rows turns it to false.
    m_bHasMore = read == RowLimit;
    return appended;
}

// Texts are read whole: a row's values are compared with what was shown before an Update, and
// kept unless edited.
bool CIssueDataList::ReadIssueRow(CDatabaseRecordset& reader, const UserTable& usersById, CIssueDataItem& item)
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
    // The raw ids are kept apart from the roles: a user missing from usersById leaves its role
    // empty, yet a later update can still compare the id.
    reader.GetFieldValue(IssueColumn::ReporterId, item.m_storedUserIds.reporter);
    reader.GetFieldValue(IssueColumn::ResolverId, item.m_storedUserIds.resolver);
    reader.GetFieldValue(IssueColumn::ConfirmerId, item.m_storedUserIds.confirmer);
    item.SetDependencies(text(IssueColumn::Dependencies));
    item.SetDistribution(text(IssueColumn::Distribution));
    reader.GetFieldValue(IssueColumn::Modified, stamp);
    const std::optional<qint64> modified = TimestampToTime(stamp);
    // The item is already partly filled here, so a caller has to discard it on false.
    if (!modified)
        return false;
    item.m_timeModified = *modified;
    item.SetReporter(userOf(item.m_storedUserIds.reporter));
    item.SetResolver(userOf(item.m_storedUserIds.resolver));
    item.SetConfirmer(userOf(item.m_storedUserIds.confirmer));
    return true;
}

// Three users per row: found by id in a table made once, not by a walk through the list
// (the first user of an id, as FindUserByID finds it).
CIssueDataList::UserTable CIssueDataList::UsersById(const CIssueUserList& users)
{
    // The table does not own the users; its pointers hold only as long as the list given keeps its
    // elements.
    UserTable usersById;
    usersById.reserve(users.GetSize());
    for (int index = 0; index < users.GetSize(); ++index) {
        const CIssueUserItem* user = users.GetAt(index);
        if (user && !usersById.contains(user->m_nID))
            usersById.insert(user->m_nID, user);
    }
    return usersById;
}

Result<> CIssueDataList::InsertItem(CIssueDataItem& item)
{
    // StoreNewItem fills in the id, time and stored user ids first, so the copy put into the list
    // carries them too.
    Result<> stored = StoreNewItem(item);
    if (stored)
        AddStoredItem(item);
    return stored;
}

Result<> CIssueDataList::StoreNewItem(CIssueDataItem& item)
{
    if (!HasAllUsers(item) || FieldWithHalfCharacter(item))
        return Result<>::Failed();
    const QString statement = FormatIssueStatement(Sql::InsertIssue, item);
    CDatabaseConnector db;
    if (!db.Connect())
        return Result<>::Failed(db.LastError(), StoreOutcomeUnknown());
    if (Result<> stored = InsertAndReadBack(db, statement, TableName::Data, item.m_nID, &item.m_timeModified, nullptr,
                                            FormatIssueStatement(Sql::FindIssue, item));
        !stored)
        return stored;
    // The row now holds these ids. Without this, a later update that passes this issue as shown
    // would compare against outdated ids and match no row.
    item.m_storedUserIds = UserIdsOf(item);
    return {};
}

void CIssueDataList::AddStoredItem(const CIssueDataItem& item)
{
    auto copy = std::make_unique<CIssueDataItem>();
    copy->CopyFrom(item);
    // The front is the place of the highest id in the newest first order. The count of rows read
    // stays unchanged, as this issue did not come from the query.
    m_arrIssues.insert(m_arrIssues.begin(), std::move(copy));
}

Result<IssueUpdate> CIssueDataList::UpdateItem(CIssueDataItem& item, const CIssueDataItem& shown)
{
    Result<IssueUpdate> result = StoreOverShown(item, shown, m_listUsers);
    // The row is already written at this point, so a failure for want of an element does not mean
    // that the database is unchanged.
    if (result && result.Value().outcome == IssueUpdate::Stored && !CopyIntoElement(item))
        return Result<IssueUpdate>::Failed();
    return result;
}

Result<IssueUpdate> CIssueDataList::StoreOverShown(CIssueDataItem& item, const CIssueDataItem& shown,
                                                   const CIssueUserList& users)
{
    using Failed = Result<IssueUpdate>;
    if (!HasAllUsers(item) || FieldWithHalfCharacter(item))
        return Failed::Failed();
    CDatabaseConnector db;
    if (!db.Connect())
        return Failed::Failed(db.LastError());
    const bool answered = db.ExecuteSQL(FormatUnchangedUpdate(item, shown));
    // An error on a live connection is a definite refusal. Only a lost connection leaves it open
    // whether the update took effect, and that case goes on to the stored row.
    if (!answered && !db.LastError().IsConnectionLost())
        return Failed::Failed(db.LastError());
    // No row written, or no answer: the row as it is now tells what became of the update.
    if (!answered || db.m_nRowCount == 0) {
        Result<IssueUpdate> judged = JudgeByStoredRow(db, item, shown, users);
        if (!judged || judged.Value().outcome != IssueUpdate::Stored)
            return judged;
    }
    // Reached when a row was counted or when the stored row proved to hold item's values; in the
    // second case db may be a new connection made by JudgeByStoredRow.
    ReadBackModified(db, TableName::Data, item.m_nID, item.m_timeModified);
    db.Close();
    item.m_storedUserIds = UserIdsOf(item);
    return IssueUpdate{};
}

bool CIssueDataList::CopyIntoElement(const CIssueDataItem& item)
{
    // The leading :: picks the free function, which this member's own name would otherwise hide.
    return ::CopyIntoElement(FindItem(item.m_nID), item);
}

void CIssueDataList::TakeContents(CIssueDataList&& loaded)
{
    m_listUsers.TakeUsers(std::move(loaded.m_listUsers));
    // The former elements are destroyed here, so pointers obtained from GetAt or FindItem before
    // the call are no longer valid.
    m_arrIssues = std::move(loaded.m_arrIssues);
    m_pQueryCriteria = std::move(loaded.m_pQueryCriteria);
    m_QuerySort = loaded.m_QuerySort;
    m_nQueryRowsRead = loaded.m_nQueryRowsRead;
    m_bHasMore = loaded.m_bHasMore;
}

Result<IssueUpdate> CIssueDataList::JudgeByStoredRow(CDatabaseConnector& db, const CIssueDataItem& item,
                                                     const CIssueDataItem& shown, const CIssueUserList& users)
{
    using Failed = Result<IssueUpdate>;
    // A lost answer is asked of the next server that answers, once the writes it took are in.
    const DatabaseError lost = db.LastError();
    // The error was copied above because reconnecting can replace it. Empty means that the update
    // was answered but counted no row, and the open connection can be used as it is.
    if (!lost.IsEmpty()) {
        db.Close();
        if (!db.Connect())
            return Failed::Failed(lost);
        db.ExecuteSQL(FormatSQL(Sql::WaitForCommittedWrites));
    }
    CDatabaseRecordset reader(db.GetConnectionHandle());
    if (!reader.Open(FormatSQL(Sql::SelectIssue, TableName::Data, item.m_nID)))
        return Failed::Failed(lost.IsEmpty() ? reader.LastError() : lost);
    if (reader.IsEOF())
        return IssueUpdate{IssueUpdate::Deleted, nullptr};
    auto row = std::make_unique<CIssueDataItem>();
    if (!ReadIssueRow(reader, UsersById(users), *row))
        return Failed::Unreadable(ModelTexts::StoredTimeUnreadable);
    // Whoever wrote them (this update, a replayed write set, someone else), the row holds the
    // values being stored.
    if (DifferingFields(*row, item).isEmpty())
        return IssueUpdate{};
    // The comparison with item has to come first. If status 1 was shown and 2 is being stored, a
    // row with 2 counts as stored, a row with 5 as changed by others, and a row with 1 as
    // untouched, the other fields being equal.
    if (!DifferingFields(*row, shown).isEmpty())
        return IssueUpdate{IssueUpdate::ChangedByOthers, std::move(row)};
    // The row holds what was shown: the update never reached it.
    if (!lost.IsEmpty())
        return Failed::Failed(lost);
    return IssueUpdate{IssueUpdate::NotApplied, nullptr};
}

QSet<quint32> CIssueDataList::HeldIds() const
{
    QSet<quint32> held;
    for (const auto& item : m_arrIssues)
        held.insert(item->m_nID);
    return held;
}

const CIssueDataItem* CIssueDataList::FindItem(quint32 id) const
{
    // Each issue has its own allocation, so the pointer returned stays valid when the list grows,
    // until that element is removed or replaced.
    for (const auto& item : m_arrIssues) {
        if (item->m_nID == id)
            return item.get();
    }
    return nullptr;
}

CIssueDataItem* CIssueDataList::FindItem(quint32 id)
{
    // Casting const away is allowed because this overload runs only on a non-const list.
    return const_cast<CIssueDataItem*>(std::as_const(*this).FindItem(id));
}

Result<QList<quint32>> CIssueDataList::FindMissingIssues(const QList<quint32>& ids)
{
    // Nothing to look up, so no connection is made and no statement with an empty id list is sent.
    if (ids.isEmpty())
        return QList<quint32>();
    QSet<quint32> existing;
    const std::span<const quint32> numbers(ids.constData(), static_cast<size_t>(ids.size()));
    const Result<> read =
        ReadRows(FormatSQL(Sql::SelectExistingIssues, TableName::Data, numbers), [&](CDatabaseRecordset& reader) {
            quint32 id = 0;
            if (reader.GetFieldValue(1, id))
                existing.insert(id);
        });
    if (!read)
        return Result<QList<quint32>>::FailureOf(read);
    QList<quint32> missing;
    // Walking the input keeps its order and its repetitions: for 7, 3, 7 with only 3 stored, the
    // result is 7, 7.
    for (const quint32 id : ids) {
        if (!existing.contains(id))
            missing.append(id);
    }
    return missing;
}

Result<QString> CIssueDataList::LoadBlocks(quint32 issueId)
{
    QString blocks;
    const Result<> read =
        ReadRows(FormatSQL(Sql::SelectBlocks, TableName::Data, issueId), [&](CDatabaseRecordset& reader) {
            quint32 id = 0;
            if (!reader.GetFieldValue(1, id))
                return;
            // The separator goes before each id but the first, so rows 4 and 9 give "4 9" and no
            // rows give an empty text.
            if (!blocks.isEmpty())
                blocks += u' ';
            blocks += QString::number(id);
        });
    if (!read)
        return Result<QString>::FailureOf(read);
    return blocks;
}
