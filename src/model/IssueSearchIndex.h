#pragma once

#include "db/SqlFormat.h"
#include "model/IssueDataItem.h"

#include <QString>

class CDatabaseConnector;

// Where the rows of a search for criteria come from, on an open connection: the FROM part of its
// SELECT with the search clause, and the column that holds the id in that source's own
// order. Where the search index narrows the candidates (a text criterion whose weights few issues
// hold), the clause runs on those issues only; a SELECT from either source finds the same rows in
// the same order as the plain one over the whole table (Sql::SearchSource), used otherwise.
struct SearchSource {
    SqlClause from;
    SqlIdentifier idColumn = u"id";
};
SearchSource BuildSearchSource(CDatabaseConnector& db, const CIssueDataItem& criteria, const SqlClause& clause);

// The first screen of that search, newest first (the plain one: Sql::SearchIssues).
QString BuildSearchStatement(CDatabaseConnector& db, const CIssueDataItem& criteria, const SqlClause& clause,
                             quint32 limit);
