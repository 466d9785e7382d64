#pragma once

#include "floor/FloorOperations.h"

#include <QString>

#include <string>

// The private server that scripts/bench starts and seeds (scripts/seed-bench-db),
// found through QUILLET_BENCH_DB_PORT and QUILLET_BENCH_DB_PASSWORD (user root,
// host 127.0.0.1).
namespace BenchDatabase {

struct Database {
    QString name;
    quint32 issues;
    const char* label;
};

inline const Database Issues1k{QStringLiteral("QuilletBench1k"), 1000, "1k issues, 1k notes"};
inline const Database Issues100k{QStringLiteral("QuilletBench100k"), 100000, "100k issues, 1M notes"};
inline const Database Issues1M{QStringLiteral("QuilletBench1M"), 1000000, "1M issues, 1k notes"};
// The change feed's database: 1,000 issues, each changed a few times.
inline const Database PollFeed{QStringLiteral("QuilletBenchPoll"), 1000, "1k issues, their history"};

// The clicked issues of a database: the newest has 5 attachments of 16 MiB in all
// (only in Issues100k), the one before it a thread of 50 notes and 3 small files.
inline quint32 BigIssue(const Database& database)
{
    return database.issues;
}
inline quint32 RealisticIssue(const Database& database)
{
    return database.issues - 1;
}
// Attachments stored by the benchmark go to an issue of their own, so they can be removed.
inline quint32 ScratchIssue(const Database& database)
{
    return database.issues + 1;
}

// Empty when the server is known, else what is missing.
QString Problem();

// Points the client's settings (a private settings folder for this process) at
// the database, so the next data operation connects to it, the same way the
// connection settings dialog stores them; through port, when given, in place of the server's own.
void Use(const Database& database, const QString& port = QString());
// The server's own port.
QString ServerPort();
// The settings folder Use writes to (for programs started by the benchmark).
QString SettingsFolder();
// The account every benchmark connection uses (the private server's administrator).
QString Account();

// What the floor needs to reach the database the client's settings point at:
// the client's connection string and its session set-up statement.
Floor::Link FloorLink();

// A statement text for the floor's narrow calls.
std::string Narrow(const QString& text);

} // namespace BenchDatabase
