#pragma once

#include "model/IssueChange.h"

#include <QList>
#include <QString>

#include <optional>

class CDatabaseConnector;

// The history read as a feed of changes, on a connection the caller keeps open.
namespace ChangeFeed {

// Rows taken by one read; more wait for the next.
inline constexpr quint32 RowsPerRead = 500;

// The id of the newest history row (0 for none); nothing when the history cannot be read.
std::optional<quint32> ReadLastId(CDatabaseConnector& db);
// The account the server records for changes made with this login.
QString ReadSessionAccount(CDatabaseConnector& db);
// Appends the changes after lastId, oldest first, and moves lastId to the last of them.
// When nothing changed one round trip with a one-number answer; a second reads the
// changes. False when a query failed.
bool ReadChangesAfter(CDatabaseConnector& db, quint32& lastId, QList<IssueChange>& found);

} // namespace ChangeFeed
