// The data model against a seeded server, each operation beside the mariadb
// command-line client running the same statements on the same server (the
// floor), printed as times and as ratios, with the peak memory of storing a
// 16 MiB attachment.
//
// Run it with scripts/bench: it builds, starts a private server in
// build/bench-db, seeds it once (scripts/seed-bench-db: 100,000 issues, 500
// users, 1,000,000 notes, and a second database with 1,000 notes) and runs this
// program. Extra arguments go to Google Benchmark, for example
//   scripts/bench --benchmark_filter=Click

#include "support/BenchDatabase.h"
#include "support/CommandLineClient.h"
#include "support/PeakMemory.h"
#include "support/RatioReporter.h"

#include "db/ConnectionStatements.h"
#include "db/DatabaseConnector.h"
#include "db/SqlFormat.h"
#include "model/IssueDataList.h"
#include "model/Statements.h"
#include "model/TableNames.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using BenchDatabase::SelectedIssue;

// Attachments stored by the benchmark go to an issue of their own, so they can be removed.
constexpr quint32 ScratchIssue = 100001;
constexpr qsizetype AttachmentSize = 16 * 1024 * 1024;

QString Format(const char16_t* format, std::initializer_list<SqlArgument> arguments)
{
    return FormatSQL(format, arguments);
}

// A script for the command-line client: the session set-up every connection of
// the client runs, then the operation's statements.
QByteArray Script(const QStringList& statements)
{
    QByteArray script = QString::fromUtf16(Sql::AllowBackslashEscapes).toUtf8() + '\n';
    for (const QString& statement : statements)
        script += statement.toUtf8() + '\n';
    return script;
}

void RunFloor(benchmark::State& state, const QString& database, const QByteArray& script)
{
    const CommandLineClient client(database, script);
    for (auto _ : state) {
        if (!client.Run()) {
            state.SkipWithError("the mariadb client failed");
            break;
        }
    }
}

QString SearchTitle(benchmark::State& state)
{
    return state.range(0) ? QStringLiteral("4242 wrong") : QStringLiteral("slow search");
}

// What the window does when it opens and on Refresh: the users, then the 100 newest issues.
void ClientLoadAll(benchmark::State& state)
{
    BenchDatabase::Use(BenchDatabase::Large);
    CIssueDataList issues;
    for (auto _ : state) {
        if (!issues.LoadAll() || issues.GetSize() != 100) {
            state.SkipWithError("LoadAll failed");
            break;
        }
    }
}

void FloorLoadAll(benchmark::State& state)
{
    RunFloor(state, BenchDatabase::Large,
             Script({Format(Sql::SelectUsers, {TableName::User}),
                     Format(Sql::SelectIssues, {TableName::Data, CIssueDataList::RowLimit})}));
}

// What a click on an issue costs: its attachments, its notes and its blocks text.
void ClientClick(benchmark::State& state, const QString& database)
{
    BenchDatabase::Use(database);
    CIssueDataList issues;
    CIssueDataItem* selected = issues.LoadAll() ? issues.FindItem(SelectedIssue) : nullptr;
    if (!selected) {
        state.SkipWithError("the seeded issue is missing");
        return;
    }
    const CIssueUserList& users = issues.GetUserList();
    for (auto _ : state) {
        selected->GetFileList().RemoveAll();
        selected->GetNoteList().RemoveAll();
        if (!selected->GetFileList().LoadIssueFiles(SelectedIssue, &users) ||
            !selected->GetNoteList().LoadIssueNotes(SelectedIssue, &users) ||
            !issues.LoadBlocks(SelectedIssue, selected->m_strBlocks) || selected->GetFileList().GetSize() != 5 ||
            selected->GetNoteList().GetSize() != 50) {
            state.SkipWithError("the click did not load the seeded issue");
            break;
        }
    }
}

void FloorClick(benchmark::State& state, const QString& database)
{
    RunFloor(state, database,
             Script({Format(Sql::SelectFiles, {TableName::File, SelectedIssue}),
                     Format(Sql::SelectNotes, {TableName::Note, SelectedIssue}),
                     Format(Sql::SelectBlocks, {TableName::Data, SelectedIssue})}));
}

QByteArray RandomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(4242);
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / qsizetype(sizeof(quint32)));
    return bytes;
}

void RemoveScratchFiles()
{
    CDatabaseConnector db;
    if (db.Connect())
        db.ExecuteSQL(QStringLiteral("DELETE FROM `IssueFile` WHERE `issue_id` = %1;").arg(ScratchIssue));
}

// Storing a 16 MiB file of random bytes, with the process's peak memory above
// its size just before the call (the file's bytes included in that baseline)
// and above its size before the file was read ("with file").
void ClientInsertIssueFile(benchmark::State& state)
{
    BenchDatabase::Use(BenchDatabase::Large);
    RemoveScratchFiles();
    PeakMemory::Reset();
    const qint64 beforeFile = PeakMemory::Current();
    const QByteArray bytes = RandomBytes(AttachmentSize);
    CIssueUserItem author;
    author.SetID(1);
    author.SetFullName(QStringLiteral("User 001"));
    qint64 peak = 0;
    qint64 peakWithFile = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CIssueFileList list;
        CIssueFileItem file;
        file.m_nIssueID = ScratchIssue;
        file.SetAuthor(&author);
        file.SetFileName(QStringLiteral("random.bin"));
        file.m_nSize = static_cast<quint32>(bytes.size());
        file.SetContent(&bytes);
        PeakMemory::Reset();
        const qint64 baseline = PeakMemory::Current();
        state.ResumeTiming();

        const bool stored = list.InsertIssueFile(file);

        state.PauseTiming();
        peak = std::max(peak, PeakMemory::Peak() - baseline);
        peakWithFile = std::max(peakWithFile, PeakMemory::Peak() - beforeFile);
        RemoveScratchFiles();
        state.ResumeTiming();
        if (!stored) {
            state.SkipWithError("InsertIssueFile failed");
            break;
        }
    }
    const double n = double(AttachmentSize);
    state.counters["file_MiB"] = n / (1 << 20);
    state.counters["peak_MiB"] = double(peak) / (1 << 20);
    state.counters["peak_per_n"] = double(peak) / n;
    state.counters["peak_with_file_per_n"] = double(peakWithFile) / n;
}

void FloorInsertIssueFile(benchmark::State& state)
{
    BenchDatabase::Use(BenchDatabase::Large);
    const QByteArray bytes = RandomBytes(AttachmentSize);
    const QByteArray script = Script(
        {QString::fromUtf16(Sql::SelectMaxAllowedPacket),
         Format(Sql::InsertFile, {TableName::File, ScratchIssue, quint32(1), QStringLiteral("random.bin"),
                                  quint32(bytes.size()), HexDigits{bytes}}),
         Format(Sql::SelectLastInsertId, {TableName::File}),
         QStringLiteral("SELECT `modified` FROM `IssueFile` WHERE `id` = @IssueFileID;")});
    const CommandLineClient client(BenchDatabase::Large, script);
    for (auto _ : state) {
        const bool stored = client.Run();
        state.PauseTiming();
        RemoveScratchFiles();
        state.ResumeTiming();
        if (!stored) {
            state.SkipWithError("the mariadb client failed");
            break;
        }
    }
}

// A search by title over the 100,000 issues: a common substring (the newest 100
// matches are found early) and a rare one (every row is read).
void ClientSearch(benchmark::State& state)
{
    BenchDatabase::Use(BenchDatabase::Large);
    CIssueDataItem criteria;
    criteria.SetTitle(SearchTitle(state));
    CIssueDataList issues;
    for (auto _ : state) {
        if (!issues.Search(&criteria) || issues.GetSize() == 0) {
            state.SkipWithError("Search found nothing");
            break;
        }
    }
    state.counters["found"] = issues.GetSize();
}

void FloorSearch(benchmark::State& state)
{
    CIssueDataItem criteria;
    criteria.SetTitle(SearchTitle(state));
    RunFloor(state, BenchDatabase::Large,
             Script({Format(Sql::SelectUsers, {TableName::User}),
                     Format(Sql::SearchIssues, {TableName::Data, CIssueDataList::BuildSearchClause(criteria),
                                                CIssueDataList::RowLimit})}));
}

void Register(RatioReporter& reporter)
{
    const auto timed = [](benchmark::internal::Benchmark* benchmark) {
        return benchmark->UseRealTime()->Unit(benchmark::kMillisecond);
    };
    timed(benchmark::RegisterBenchmark("Client/LoadAll", ClientLoadAll));
    timed(benchmark::RegisterBenchmark("Floor/LoadAll", FloorLoadAll));
    for (const auto& [database, label] :
         {std::pair{BenchDatabase::Large, "1000000 notes"}, std::pair{BenchDatabase::Small, "1000 notes"}}) {
        const std::string name = std::string("Click/") + label;
        timed(benchmark::RegisterBenchmark(("Client/" + name).c_str(), ClientClick, database))->MinTime(2);
        timed(benchmark::RegisterBenchmark(("Floor/" + name).c_str(), FloorClick, database))->MinTime(2);
    }
    reporter.Compare("Click, 1000000 against 1000 notes", "Client/Click/1000000 notes", "Client/Click/1000 notes");
    timed(benchmark::RegisterBenchmark("Client/InsertIssueFile 16 MiB", ClientInsertIssueFile))->Iterations(8);
    timed(benchmark::RegisterBenchmark("Floor/InsertIssueFile 16 MiB", FloorInsertIssueFile))->Iterations(8);
    for (const auto& [range, label] : {std::pair{0, "common title"}, std::pair{1, "rare title"}}) {
        timed(benchmark::RegisterBenchmark((std::string("Client/Search ") + label).c_str(), ClientSearch))
            ->Arg(range);
        timed(benchmark::RegisterBenchmark((std::string("Floor/Search ") + label).c_str(), FloorSearch))
            ->Arg(range);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    const QString problem = BenchDatabase::Problem();
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }
    RatioReporter reporter;
    Register(reporter);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
