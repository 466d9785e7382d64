#include "model/IssueDataList.h"

#include "db/DatabaseConnector.h"
#include "db/SqlEncoding.h"
#include "db/SqlFormat.h"
#include "model/OwnedCopy.h"
#include "model/ReadBack.h"
#include "model/ReadRows.h"
#include "model/Statements.h"
#include "model/TableNames.h"
#include "model/Timestamp.h"

#include <QHash>

#include <utility>

namespace {

bool HasAllUsers(const CIssueDataItem& item)
{
    return item.GetReporter() && item.GetResolver() && item.GetConfirmer();
}

// The INSERT and the UPDATE carry the same thirteen values in the same order;
// the UPDATE's last placeholder takes the id, for which the INSERT has none.
QString FormatIssueStatement(const char16_t* format, const CIssueDataItem& item)
{
    return FormatSQL(format, {TableName::Data, EscapeSQLString(item.GetTitle()), EscapeSQLString(item.GetProduct()),
                              EscapeSQLString(item.GetComponent()), EscapeSQLString(item.GetVersion()),
                              EscapeSQLString(item.GetPlatform()), item.m_nStatus, item.m_nImportance,
                              EscapeSQLString(item.GetMilestone()), item.GetReporter()->m_nID,
                              item.GetResolver()->m_nID, item.GetConfirmer()->m_nID,
                              EscapeSQLString(item.GetDependencies()), EscapeSQLString(item.GetDistribution()),
                              item.m_nID});
}

// Appends one condition to a search clause: the first one opens it with WHERE.
void AppendCondition(QString& clause, const Sql::SearchFragment& fragment, SqlArgument value)
{
    if (clause.isEmpty()) {
        clause = FormatSQL(fragment.first, {value});
    } else {
        clause += u' ';
        clause += FormatSQL(fragment.further, {value});
    }
}

void AppendText(QString& clause, const Sql::SearchFragment& fragment, const QString& text)
{
    if (text.isEmpty())
        return;
    const QString pattern = EscapeSQLLike(text);
    AppendCondition(clause, fragment, QStringView(pattern));
}

void AppendCode(QString& clause, const Sql::SearchFragment& fragment, quint32 code)
{
    if (code != 0)
        AppendCondition(clause, fragment, code);
}

void AppendUser(QString& clause, const Sql::SearchFragment& fragment, const CIssueUserItem* user)
{
    if (user)
        AppendCondition(clause, fragment, user->m_nID);
}

} // namespace

bool CIssueDataList::LoadAll()
{
    return LoadIssues(FormatSQL(Sql::SelectIssues, {TableName::Data, RowLimit}));
}

bool CIssueDataList::Search(const CIssueDataItem* criteria)
{
    if (!criteria)
        return LoadAll();
    return LoadIssues(FormatSQL(Sql::SearchIssues, {TableName::Data, BuildSearchClause(*criteria), RowLimit}));
}

QString CIssueDataList::BuildSearchClause(const CIssueDataItem& criteria)
{
    QString clause;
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
    if (!m_listUsers.LoadAll())
        return false;
    // Three users per row: found by id in a table made once, not by a walk through the list
    // (the first user of an id, as FindUserByID finds it).
    QHash<quint32, const CIssueUserItem*> usersById;
    usersById.reserve(m_listUsers.GetSize());
    for (int index = 0; index < m_listUsers.GetSize(); ++index) {
        const CIssueUserItem* user = m_listUsers.GetAt(index);
        if (user && !usersById.contains(user->m_nID))
            usersById.insert(user->m_nID, user);
    }
    const auto userOf = [&usersById](quint32 id) { return usersById.value(id, nullptr); };
    return ReadRows(query, [&](CDatabaseRecordset& reader) {
        auto item = std::make_unique<CIssueDataItem>();
        quint32 reporterId = 0;
        quint32 resolverId = 0;
        quint32 confirmerId = 0;
        SQL_TIMESTAMP_STRUCT stamp{};
        const auto text = [&reader](SQLUSMALLINT column) {
            QString value;
            reader.GetFieldValue(column, value);
            return value;
        };
        reader.GetFieldValue(IssueColumn::Id, item->m_nID);
        item->SetTitle(text(IssueColumn::Title));
        item->SetProduct(text(IssueColumn::Product));
        item->SetComponent(text(IssueColumn::Component));
        item->SetVersion(text(IssueColumn::Version));
        item->SetPlatform(text(IssueColumn::Platform));
        reader.GetFieldValue(IssueColumn::Status, item->m_nStatus);
        reader.GetFieldValue(IssueColumn::Importance, item->m_nImportance);
        item->SetMilestone(text(IssueColumn::Milestone));
        reader.GetFieldValue(IssueColumn::ReporterId, reporterId);
        reader.GetFieldValue(IssueColumn::ResolverId, resolverId);
        reader.GetFieldValue(IssueColumn::ConfirmerId, confirmerId);
        item->SetDependencies(text(IssueColumn::Dependencies));
        item->SetDistribution(text(IssueColumn::Distribution));
        reader.GetFieldValue(IssueColumn::Modified, stamp);
        item->m_timeModified = TimestampToTime(stamp);
        item->SetReporter(userOf(reporterId));
        item->SetResolver(userOf(resolverId));
        item->SetConfirmer(userOf(confirmerId));
        m_arrIssues.push_back(std::move(item));
    });
}

bool CIssueDataList::InsertItem(CIssueDataItem& item)
{
    if (!HasAllUsers(item))
        return false;
    const QString statement = FormatIssueStatement(Sql::InsertIssue, item);
    CDatabaseConnector db;
    if (!db.Connect() || !InsertAndReadBack(db, statement, TableName::Data, item.m_nID, &item.m_timeModified))
        return false;
    auto copy = std::make_unique<CIssueDataItem>();
    copy->CopyFrom(item);
    m_arrIssues.insert(m_arrIssues.begin(), std::move(copy));
    return true;
}

bool CIssueDataList::UpdateItem(CIssueDataItem& item)
{
    if (!HasAllUsers(item))
        return false;
    const QString statement = FormatIssueStatement(Sql::UpdateIssue, item);
    {
        CDatabaseConnector db;
        if (!db.Connect() || !db.ExecuteSQL(statement))
            return false;
        ReadBackModified(db, TableName::Data, item.m_nID, item.m_timeModified);
    }
    return CopyIntoElement(FindItem(item.m_nID), item);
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

bool CIssueDataList::LoadBlocks(quint32 issueId, QString& blocks) const
{
    blocks.clear();
    return ReadRows(FormatSQL(Sql::SelectBlocks, {TableName::Data, issueId}), [&](CDatabaseRecordset& reader) {
        quint32 id = 0;
        if (!reader.GetFieldValue(1, id))
            return;
        if (!blocks.isEmpty())
            blocks += u' ';
        blocks += QString::number(id);
    });
}
