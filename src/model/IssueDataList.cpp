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

namespace {

bool HasAllUsers(const CIssueDataItem& item)
{
    return item.m_pReporter && item.m_pResolver && item.m_pConfirmer;
}

// The INSERT and the UPDATE carry the same thirteen values in the same order;
// the UPDATE's last placeholder takes the id, for which the INSERT has none.
QString FormatIssueStatement(const char16_t* format, const CIssueDataItem& item)
{
    return FormatSQL(format, {TableName::Data, EscapeSQLString(item.m_strTitle), EscapeSQLString(item.m_strProduct),
                              EscapeSQLString(item.m_strComponent), EscapeSQLString(item.m_strVersion),
                              EscapeSQLString(item.m_strPlatform), item.m_nStatus, item.m_nImportance,
                              EscapeSQLString(item.m_strMilestone), item.m_pReporter->m_nID,
                              item.m_pResolver->m_nID, item.m_pConfirmer->m_nID,
                              EscapeSQLString(item.m_strDependencies), EscapeSQLString(item.m_strDistribution),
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

void AppendUser(QString& clause, const Sql::SearchFragment& fragment, const std::unique_ptr<CIssueUserItem>& user)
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
    AppendText(clause, Sql::SearchTitle, criteria.m_strTitle);
    AppendText(clause, Sql::SearchProduct, criteria.m_strProduct);
    AppendText(clause, Sql::SearchComponent, criteria.m_strComponent);
    AppendText(clause, Sql::SearchVersion, criteria.m_strVersion);
    AppendText(clause, Sql::SearchPlatform, criteria.m_strPlatform);
    AppendCode(clause, Sql::SearchStatus, criteria.m_nStatus);
    AppendCode(clause, Sql::SearchImportance, criteria.m_nImportance);
    AppendText(clause, Sql::SearchMilestone, criteria.m_strMilestone);
    AppendUser(clause, Sql::SearchReporter, criteria.m_pReporter);
    AppendUser(clause, Sql::SearchResolver, criteria.m_pResolver);
    AppendUser(clause, Sql::SearchConfirmer, criteria.m_pConfirmer);
    AppendText(clause, Sql::SearchDependencies, criteria.m_strDependencies);
    AppendText(clause, Sql::SearchDistribution, criteria.m_strDistribution);
    return clause;
}

bool CIssueDataList::LoadIssues(const QString& query)
{
    RemoveAll();
    // The issues' users are resolved against a fresh user list; without one, no issue is read.
    if (!m_listUsers.LoadAll())
        return false;
    return ReadRows(query, [&](CDatabaseRecordset& reader) {
        auto item = std::make_unique<CIssueDataItem>();
        quint32 reporterId = 0;
        quint32 resolverId = 0;
        quint32 confirmerId = 0;
        SQL_TIMESTAMP_STRUCT stamp{};
        reader.GetFieldValue(1, item->m_nID);
        reader.GetFieldValue(2, item->m_strTitle);
        reader.GetFieldValue(3, item->m_strProduct);
        reader.GetFieldValue(4, item->m_strComponent);
        reader.GetFieldValue(5, item->m_strVersion);
        reader.GetFieldValue(6, item->m_strPlatform);
        reader.GetFieldValue(7, item->m_nStatus);
        reader.GetFieldValue(8, item->m_nImportance);
        reader.GetFieldValue(9, item->m_strMilestone);
        reader.GetFieldValue(10, reporterId);
        reader.GetFieldValue(11, resolverId);
        reader.GetFieldValue(12, confirmerId);
        reader.GetFieldValue(13, item->m_strDependencies);
        reader.GetFieldValue(14, item->m_strDistribution);
        reader.GetFieldValue(15, stamp);
        item->m_timeModified = TimestampToTime(stamp);
        item->SetReporter(m_listUsers.FindUserByID(reporterId));
        item->SetResolver(m_listUsers.FindUserByID(resolverId));
        item->SetConfirmer(m_listUsers.FindUserByID(confirmerId));
        m_arrIssues.push_back(std::move(item));
    });
}

bool CIssueDataList::InsertItem(CIssueDataItem& item)
{
    if (!HasAllUsers(item))
        return false;
    const QString statement = FormatIssueStatement(Sql::InsertIssue, item);
    CDatabaseConnector db;
    if (!db.Connect() || !InsertAndReadBack(db, statement, TableName::Data, item.m_nID, &item.m_timeModified,
                                            FormatIssueStatement(Sql::FindIssue, item)))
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

CIssueDataItem* CIssueDataList::FindItem(quint32 id) const
{
    for (const auto& item : m_arrIssues) {
        if (item->m_nID == id)
            return item.get();
    }
    return nullptr;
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
