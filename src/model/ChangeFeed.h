#pragma once

#include "model/IssueChange.h"

#include <QList>
#include <QString>

#include <optional>
#include <set>

class CDatabaseConnector;

// The history read as a feed of changes, on a connection the caller keeps open.
namespace ChangeFeed {

// Rows taken by one read; more wait for the next.
inline constexpr quint32 RowsPerRead = 500;
// A row's id is given when it is written and the row seen when its transaction commits, so
// a row may appear below ids already seen (a slower transaction, another node of a cluster):
// the ids this far below the newest seen are looked at again.
inline constexpr quint32 LateRows = 50;

// Where a reader of the feed stands: the newest id seen, the ids seen below it that a late
// row could still fall between, and the id it started at (nothing at or below it is news).
struct Position {
    quint32 start = 0;
    quint32 last = 0;
    std::set<quint32> recent;
};

// The position at the newest history row; nothing when the history cannot be read.
std::optional<Position> ReadStart(CDatabaseConnector& db);
// The account the server records for changes made with this login.
QString ReadSessionAccount(CDatabaseConnector& db);
// Appends the changes not yet seen, oldest first, and moves position on. When nothing
// changed one round trip with a two-number answer; a second reads the changes. False when
// a query failed.
bool ReadChanges(CDatabaseConnector& db, Position& position, QList<IssueChange>& found);

} // namespace ChangeFeed
