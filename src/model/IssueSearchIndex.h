#pragma once

#include "model/IssueDataItem.h"

#include <QString>

class CDatabaseConnector;

// The SELECT of a search for criteria (the issue columns of the newest matches, at most limit) on
// an open connection. Where the search index narrows the candidates (a text criterion whose
// weights few issues hold), the same conditions run on those issues only; the result is the same
// rows in the same order as the plain statement's (Sql::SearchIssues), which is used otherwise.
QString BuildSearchStatement(CDatabaseConnector& db, const CIssueDataItem& criteria, const QString& clause,
                             quint32 limit);
