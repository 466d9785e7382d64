#pragma once

#include <QString>

// The private server that scripts/bench starts and seeds (scripts/seed-bench-db),
// found through QUILLET_BENCH_DB_PORT and QUILLET_BENCH_DB_PASSWORD (user root,
// host 127.0.0.1).
namespace BenchDatabase {

inline const QString Large = QStringLiteral("QuilletBench");       // 1,000,000 notes
inline const QString Small = QStringLiteral("QuilletBenchSmall");  // 1,000 notes
inline constexpr quint32 SelectedIssue = 100000;                   // 50 notes, 5 attachments of 16 MiB in all

// Empty when the server is known, else what is missing.
QString Problem();
QString Port();
QString Password();

// Points the client's settings (a private settings folder for this process) at
// the named database, so the next data operation connects to it.
void Use(const QString& database);

} // namespace BenchDatabase
