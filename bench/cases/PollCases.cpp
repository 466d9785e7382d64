/*
 * Measures what polling for changes costs when nothing has changed, first as the time of a single
 * poll and then as the load that many polling clients put on the server. The time is taken for the
 * client's code and for the same statement over plain ODBC. For the load, worker threads drive
 * simulated clients by their due times, while the main thread reads the server's counters and CPU
 * time around the measured span. The database has to be selected before a connection is opened.
 */
#include "cases/Cases.h"

#include "floor/RawOdbc.h"
#include "support/BenchDatabase.h"
#include "support/Rounds.h"

#include "db/DatabaseConnector.h"
#include "db/DatabaseRecordset.h"
#include "db/SqlFormat.h"
#include "model/ChangeFeed.h"
#include "model/Statements.h"
#include "model/TableNames.h"

#include <QFile>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <thread>
#include <vector>

using BenchDatabase::Narrow;

namespace {

// Ratio of the client's time to the floor's: a floor of 2.0 ms allows the client 2.2 ms.
constexpr double TimeGoal = 1.1;
constexpr int SimulatedClients = 200;
constexpr auto PollInterval = std::chrono::seconds(5);
// A multiple of PollInterval, so that a client's polls fall into the span a whole number of times:
// 30 s / 5 s = 6, or 1200 for 200 clients.
constexpr auto Measured = std::chrono::seconds(30);
// A worker has 200 / 4 = 50 clients and polls them one after the other, so a slow poll delays the
// others of its thread.
constexpr int Threads = 4;

// The server's CPU time so far (user and system), in seconds; negative when it cannot be read.
double ServerCpuSeconds()
{
    QFile pidFile(qEnvironmentVariable("QUILLET_BENCH_DB_PID_FILE"));
    if (!pidFile.open(QIODevice::ReadOnly))
        return -1;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pidFile.readAll().trimmed())));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // The command name may itself hold spaces and parentheses, so the split starts behind the last
    // ')' and its space; index 0 is then the process state.
    const QByteArray text = stat.readAll();
    // The fields after the command name, which is in parentheses: utime and stime are the 12th and 13th.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    // Both are in clock ticks: 250 user and 50 system ticks at 100 ticks per second give 3.0 s.
    return (fields[11].toDouble() + fields[12].toDouble()) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The server's counters of statements and bytes, summed over every client.
std::map<QString, double> ServerCounters(CDatabaseConnector& db)
{
    // Has 3 entries when the statement returned all its names; ServerCostCase checks that size
    // before it looks one up.
    std::map<QString, double> counters;
    CDatabaseRecordset reader(db.GetConnectionHandle());
    reader.Open(
        QStringLiteral("SHOW GLOBAL STATUS WHERE `Variable_name` IN ('Questions', 'Bytes_sent', 'Bytes_received');"));
    for (; !reader.IsEOF(); reader.MoveNext()) {
        QString name, value;
        reader.GetFieldValue(1, name);
        reader.GetFieldValue(2, value);
        counters[name] = value.toDouble();
    }
    return counters;
}

// Filled in by the main thread and then used by the one worker that picked it, so it needs no
// lock.
struct SimulatedClient {
    CDatabaseConnector db;
    ChangeFeed::Position position;
    std::chrono::steady_clock::time_point due;
};

// One client's poll when nothing changed, on a connection kept open, against the same
// statement on a raw ODBC connection kept open.
void SinglePollCase(ResultTable& table, const CaseOptions& options)
{
    const Floor::Link link = BenchDatabase::FloorLink();
    RawOdbc::Connection floorConnection(link.connectionString, link.sessionSetUp);
    CDatabaseConnector db;
    if (!floorConnection.IsOpen() || !db.Connect(CDatabaseConnector::Session::Own)) {
        table.AddNote("Poll for changes, none", "no connection", "", "");
        return;
    }
    // Without a start the rounds still run, from a default position, but the row is marked failed
    // below.
    const std::optional<ChangeFeed::Position> start = ChangeFeed::ReadStart(db);
    const ChangeFeed::Position position = start.value_or(ChangeFeed::Position{});
    // When nothing changed the client asks how many rows lie above its start, and the newest.
    const std::string statement = Narrow(FormatSQL(Sql::CountHistoryAfter, TableName::History, position.last));
    const std::vector<Variant> variants{
        {"floor",
         [&] {
             RawOdbc::Query query(floorConnection.Handle(), statement);
             // A row above the start makes the count non-zero and fails the variant, which is
             // meant for the empty poll.
             return query.Succeeded() && query.Fetch() && query.Number(1) == 0 && query.Number(2) == 0;
         },
         {}},
        {"client",
         [&] {
             // A new copy in each round, so that a position moved by ReadChanges cannot carry over
             // into the next one.
             ChangeFeed::Position after = position;
             QList<IssueChange> found;
             return ChangeFeed::ReadChanges(db, after, found) && found.isEmpty();
         },
         {}},
    };
    const std::vector<Figures> figures = RunInterleaved(variants, options.rounds, false);
    table.AddTimes("Poll for changes, none (kept connection)", figures[0].medianSeconds, figures[0].minimumSeconds,
                   figures[1].medianSeconds, figures[1].minimumSeconds, TimeGoal,
                   !start || figures[0].failed || figures[1].failed);
}

// 200 clients, each on its connection, polling every 5 s, spread evenly over the interval.
void ServerCostCase(ResultTable& table)
{
    std::vector<std::unique_ptr<SimulatedClient>> clients;
    // Fixed before the clients connect. If connecting takes longer than this second, the first due
    // times are already past and sleep_until returns at once.
    const auto start = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    for (int index = 0; index < SimulatedClients; ++index) {
        auto client = std::make_unique<SimulatedClient>();
        // Cleared before Connect; a failure here is handled through the result and becomes a note.
        client->db.m_pfnConnectionFailed = nullptr;
        const std::optional<ChangeFeed::Position> begun =
            client->db.Connect(CDatabaseConnector::Session::Own) ? ChangeFeed::ReadStart(client->db) : std::nullopt;
        if (!begun) {
            table.AddNote("200 clients polling every 5 s", "a client did not connect", "", "");
            return;
        }
        client->position = *begun;
        // Each simulated client's connection is its own, also at the end.
        client->db.DiscardWhenClosed();
        client->due = start + PollInterval * index / SimulatedClients;
        clients.push_back(std::move(client));
    }
    CDatabaseConnector observer;
    if (!observer.Connect(CDatabaseConnector::Session::Own)) {
        table.AddNote("200 clients polling every 5 s", "no connection", "", "");
        return;
    }
    // The first round of polls is not measured: each client's first statement after connecting.
    const auto measuredFrom = start + PollInterval;
    const auto measuredUntil = measuredFrom + Measured;
    // One slot per worker, written by that worker alone and read after the joins, so plain ints do
    // without a lock.
    std::vector<int> polls(Threads, 0);
    std::vector<int> failures(Threads, 0);
    std::map<QString, double> before;
    double cpuBefore = 0;
    // From the first thread to the joins there must be no return: destroying a joinable
    // std::thread ends the program, and the workers hold references to these locals.
    std::vector<std::thread> workers;
    for (int worker = 0; worker < Threads; ++worker) {
        workers.emplace_back([&, worker] {
            std::vector<SimulatedClient*> mine;
            // Takes every fourth client: worker 1 gets 1, 5, 9 and so on up to 197. The pointers
            // stay valid because clients no longer changes.
            for (size_t index = static_cast<size_t>(worker); index < clients.size(); index += Threads)
                mine.push_back(clients[index].get());
            for (;;) {
                SimulatedClient* next =
                    *std::min_element(mine.begin(), mine.end(), [](auto* a, auto* b) { return a->due < b->due; });
                // This is the earliest due time of the thread, so once it reaches the end the
                // other clients have nothing left to do either.
                if (next->due >= measuredUntil)
                    return;
                std::this_thread::sleep_until(next->due);
                QList<IssueChange> found;
                const bool polled = ChangeFeed::ReadChanges(next->db, next->position, found);
                // Counted by due time, not by when the poll really ran: a client first due at
                // start + 2 s counts at 7, 12, 17, 22, 27 and 32 s, but not at 2 s.
                if (next->due >= measuredFrom) {
                    ++polls[static_cast<size_t>(worker)];
                    failures[static_cast<size_t>(worker)] += polled ? 0 : 1;
                }
                // Steps on from the due time, not from now, so a late poll does not shift the
                // later ones or change their number.
                next->due += PollInterval;
            }
        });
    }
    // Slightly early, to leave time for reading the counters before the first measured poll.
    std::this_thread::sleep_until(measuredFrom - std::chrono::milliseconds(5));
    before = ServerCounters(observer);
    cpuBefore = ServerCpuSeconds();
    std::this_thread::sleep_until(measuredUntil);
    // Read before the joins, so that waiting for a last poll does not lengthen the CPU span.
    const double cpuAfter = ServerCpuSeconds();
    for (std::thread& worker : workers)
        worker.join();
    // Read after the joins, so that the counters include every counted poll.
    const std::map<QString, double> after = ServerCounters(observer);
    int total = 0, failed = 0;
    for (int worker = 0; worker < Threads; ++worker) {
        total += polls[static_cast<size_t>(worker)];
        failed += failures[static_cast<size_t>(worker)];
    }
    const auto delta = [&](const char* name) {
        return after.at(QString::fromLatin1(name)) - before.at(QString::fromLatin1(name));
    };
    // Has to stand before the first use of delta: at() throws for a missing name, and total is a
    // divisor.
    if (total == 0 || failed != 0 || before.size() != 3 || after.size() != 3) {
        table.AddNote("200 clients polling every 5 s", "polls failed", "", "");
        return;
    }
    const double seconds = std::chrono::duration<double>(Measured).count();
    char figure[96];
    // 0.6 s of CPU time within the 30 s gives 2.00 %.
    std::snprintf(figure, sizeof figure, "%.2f %% of one core", 100.0 * (cpuAfter - cpuBefore) / seconds);
    table.AddNote("200 clients polling every 5 s: server CPU", "", std::to_string(total) + " polls in 30 s",
                  cpuBefore < 0 ? std::string("server not found") : std::string(figure));
    // The observer's own statement is in the counters once.
    std::snprintf(figure, sizeof figure, "%.2f", (delta("Questions") - 1) / total);
    table.AddNote("  round trips per poll (statements)", "", "", figure);
    std::snprintf(figure, sizeof figure, "%.0f / %.0f", delta("Bytes_received") / total, delta("Bytes_sent") / total);
    table.AddNote("  bytes per poll, to / from the server", "", "", figure);
}

} // namespace

// Once its clients are connected, the second case lasts until 36 s after its start was fixed, less
// a second: 5 s unmeasured and 30 s measured.
void RunPollCases(ResultTable& table, const CaseOptions& options)
{
    BenchDatabase::Use(BenchDatabase::PollFeed);
    SinglePollCase(table, options);
    ServerCostCase(table);
}
