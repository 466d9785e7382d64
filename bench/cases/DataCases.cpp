/*
 * Times what a user waits for when opening the window, searching and clicking an issue, once
 * through raw floor queries and once through the client's own lists. Each case selects its
 * database, formats the floor's queries from the client's statement templates before the clock
 * starts, and passes a floor and a client variant, in that order, to RunInterleaved. A variant
 * succeeds only if it finds the number of rows the seeded data should give, so a fast but
 * incomplete load shows up as a failed row. The indexed searches are reported as latencies, the
 * other cases as times against the floor.
 */
#include "cases/Cases.h"

#include "floor/FloorOperations.h"
#include "support/BenchDatabase.h"
#include "support/Rounds.h"

#include "db/SqlEncoding.h"
#include "db/SqlFormat.h"
#include "model/ContentColumn.h"
#include "model/IssueDataList.h"
#include "model/Statements.h"
#include "model/TableNames.h"
#include "platform/AccountName.h"

using BenchDatabase::Narrow;

namespace {

// Used for starts, clicks and the searches at 100k issues; the searches at a million have a limit
// of their own.
constexpr double TimeGoal = 1.1;

// Expects the floor's figures at index 0 and the client's at index 1, as the variants are listed.
// Either one failing marks the row.
void AddRow(ResultTable& table, const std::string& label, const std::vector<Figures>& figures, double limit)
{
    table.AddTimes(label, figures[0].medianSeconds, figures[0].minimumSeconds, figures[1].medianSeconds,
                   figures[1].minimumSeconds, limit, figures[0].failed || figures[1].failed);
}

// The start of the window: the current user identified, then the users and the 100 newest issues.
void StartCase(ResultTable& table, const CaseOptions& options, const BenchDatabase::Database& database)
{
    BenchDatabase::Use(database);
    // The account's user row, added on the first start, is there before any round.
    CIssueUserList().IdentifyCurrentUser();
    const Floor::Link link = BenchDatabase::FloorLink();
    // Looks up the same account name as the client. The floor requires exactly one match, which is
    // why the account's row has to exist before the first round.
    const std::string identify = Narrow(FormatSQL(Sql::SelectUserByName, TableName::User, CurrentAccountName()));
    const std::string users = Narrow(FormatSQL(Sql::SelectUsers, TableName::User));
    const std::string issues = Narrow(FormatSQL(Sql::SelectIssues, TableName::Data, CIssueDataList::RowLimit));
    const std::vector<Variant> variants{
        {"floor",
         [&] {
             // The vectors are local to the timed call, so building and freeing the rows counts
             // for the floor as it does for the client's list.
             std::vector<Floor::User> named, all;
             std::vector<Floor::Issue> rows;
             return Floor::UsersNamed(link, identify, named) && named.size() == 1 && Floor::Users(link, users, all) &&
                    Floor::Issues(link, issues, rows) && rows.size() == 100;
         },
         {}},
        {"client",
         [] {
             // A new list in each round makes the client load everything again, as a newly opened
             // window would.
             CIssueDataList list;
             return list.GetUserList().IdentifyCurrentUser() && list.LoadAll() && list.GetSize() == 100;
         },
         {}},
    };
    AddRow(table, std::string("Start, ") + database.label, RunInterleaved(variants, options.rounds, false), TimeGoal);
}

// One search to measure. A plain function pointer is enough for fill because the lambdas in the
// case lists capture nothing.
struct SearchCase {
    const char* label;
    void (*fill)(CIssueDataItem& criteria);
    // The issues it finds on the first screen (0: any number but none).
    int found = 0;
};

// Each search by the raw floor with the plain statement (every row, newest first), then by the client.
// The row is added by addRow with the two figures.
template <class AddSearchRow>
void RunSearches(const BenchDatabase::Database& database, const std::vector<SearchCase>& cases,
                 const CaseOptions& options, AddSearchRow addRow)
{
    // Must come before FloorLink, which takes no database argument, and before the client's first
    // query.
    BenchDatabase::Use(database);
    const Floor::Link link = BenchDatabase::FloorLink();
    const std::string users = Narrow(FormatSQL(Sql::SelectUsers, TableName::User));
    for (const SearchCase& search : cases) {
        // Filled once per search, outside the timing. The client variant refers to it, which works
        // because RunInterleaved finishes within this loop step.
        CIssueDataItem criteria;
        search.fill(criteria);
        // The floor's condition comes from the client's own BuildSearchClause, so both look for
        // the same text in the same fields.
        const std::string query = Narrow(FormatSQL(
            Sql::SearchIssues, TableName::Data, CIssueDataList::BuildSearchClause(criteria), CIssueDataList::RowLimit));
        // Two different impossible counts, so the comparison of the two cannot succeed before
        // either variant has run.
        int floorFound = -1;
        int clientFound = -2;
        // With found = 1 only a single row passes; with found = 0 any count from 1 up does, and
        // the client's check against the floor's count still has to hold.
        const auto expected = [&](int found) { return search.found ? found == search.found : found > 0; };
        const std::vector<Variant> variants{
            {"floor",
             [&] {
                 std::vector<Floor::User> all;
                 std::vector<Floor::Issue> rows;
                 const bool done = Floor::Users(link, users, all) && Floor::Issues(link, query, rows);
                 floorFound = int(rows.size());
                 return done && expected(floorFound);
             },
             {}},
            {"client",
             [&] {
                 CIssueDataList list;
                 const bool done = bool(list.Search(&criteria));
                 // The list is gone when the call returns, so its size is saved here for the check
                 // that follows.
                 clientFound = list.GetSize();
                 return done && expected(clientFound);
             },
             [&] { return clientFound == floorFound; }},
        };
        addRow(search.label, RunInterleaved(variants, options.rounds, false));
    }
}

// These cases give no expected count: a search passes if it finds something and the client finds
// as many issues as the floor.
void SearchCases(ResultTable& table, const CaseOptions& options)
{
    const std::vector<SearchCase> cases{
        {"Search title, fills early", [](CIssueDataItem& c) { c.SetTitle(QStringLiteral("slow search")); }},
        {"Search product + status, fills early",
         [](CIssueDataItem& c) {
             c.SetProduct(QStringLiteral("Ledger"));
             c.m_nStatus = 2;
         }},
        {"Search CC + depends, fills early",
         [](CIssueDataItem& c) {
             c.SetDistribution(QStringLiteral("team@"));
             c.SetDependencies(QStringLiteral("9"));
         }},
        {"Search rare title, full scan", [](CIssueDataItem& c) { c.SetTitle(QStringLiteral("4242 wrong")); }},
    };
    RunSearches(BenchDatabase::Issues100k, cases, options, [&](const char* label, const std::vector<Figures>& figures) {
        AddRow(table, label, figures, TimeGoal);
    });
}

// At a million issues, where the plain statement reads every row for a rare text: the floor column
// is that scan, the client searches through the index.
void IndexedSearchCases(ResultTable& table, const CaseOptions& options)
{
    // Goes to AddLatency beside times in seconds. A limit relative to the floor would say little
    // here, since the floor is the full scan that the client's index avoids.
    constexpr double Goal = 0.050;
    // The last number is what the first screen shows, not all matches: 200 matching products are
    // cut to 100 by the row limit, while the single CC address gives 1. The counts belong to the
    // seeded data and must change with it.
    const std::vector<SearchCase> cases{
        {"Search 1M: title (100 of 1M)", [](CIssueDataItem& c) { c.SetTitle(QStringLiteral("4242 wrong")); }, 100},
        {"Search 1M: product (200 of 1M)", [](CIssueDataItem& c) { c.SetProduct(QStringLiteral("cloud")); }, 100},
        {"Search 1M: a CC address (1 of 1M)", [](CIssueDataItem& c) { c.SetDistribution(QStringLiteral("user4042@")); },
         1},
        {"Search 1M: a dependency (120 of 1M)", [](CIssueDataItem& c) { c.SetDependencies(QStringLiteral("4247")); },
         100},
        {"Search 1M: title, fills early", [](CIssueDataItem& c) { c.SetTitle(QStringLiteral("slow search")); }, 100},
        {"Search 1M: title of one character", [](CIssueDataItem& c) { c.SetTitle(QStringLiteral("y")); }, 100},
    };
    RunSearches(BenchDatabase::Issues1M, cases, options, [&](const char* label, const std::vector<Figures>& figures) {
        table.AddLatency(label, figures[0].medianSeconds, figures[0].minimumSeconds, figures[1].medianSeconds,
                         figures[1].minimumSeconds, Goal, figures[0].failed || figures[1].failed);
    });
}

// A click on an issue: its attachments, its notes and the issues it blocks.
void ClickCase(ResultTable& table, const BenchDatabase::Database& database, quint32 issue, int files,
               const std::string& label, int rounds)
{
    // Expects the given number of files and 50 notes, so the issue passed in must be seeded that
    // way.
    BenchDatabase::Use(database);
    const Floor::Link link = BenchDatabase::FloorLink();
    const std::string fileQuery = Narrow(FormatSQL(Sql::SelectFiles, ContentReadLimit(), TableName::File, issue));
    const std::string noteQuery = Narrow(FormatSQL(Sql::SelectNotes, ContentReadLimit(), TableName::Note, issue));
    const std::string blockQuery = Narrow(FormatSQL(Sql::SelectBlocks, TableName::Data, issue));
    // Loaded once, before the rounds: at a click the window already has its users, so reading them
    // is not part of the cost.
    CIssueUserList users;
    users.LoadAll();
    const std::vector<Variant> variants{
        {"floor",
         [&] {
             std::vector<Floor::Content> fileRows, noteRows;
             std::string blocks;
             return Floor::Files(link, fileQuery, fileRows) && Floor::Notes(link, noteQuery, noteRows) &&
                    Floor::Blocks(link, blockQuery, blocks) && int(fileRows.size()) == files && noteRows.size() == 50;
         },
         {}},
        {"client",
         [&] {
             // The floor sends three queries, one each for files, notes and blocks; the client
             // makes two calls, the second of which loads notes and blocks together.
             CIssueFileList fileList;
             CIssueNoteList noteList;
             return fileList.LoadIssueFiles(issue, &users) && noteList.LoadIssueNotesAndBlocks(issue, &users) &&
                    fileList.GetSize() == files && noteList.GetSize() == 50;
         },
         {}},
    };
    AddRow(table, label, RunInterleaved(variants, rounds, false), TimeGoal);
}

} // namespace

void RunDataCases(ResultTable& table, const CaseOptions& options)
{
    // The same start on three sizes of database, so growth with the number of issues becomes
    // visible.
    for (const BenchDatabase::Database* database :
         {&BenchDatabase::Issues1k, &BenchDatabase::Issues100k, &BenchDatabase::Issues1M})
        StartCase(table, options, *database);
    SearchCases(table, options);
    IndexedSearchCases(table, options);
    // This click and the next load equally much, 50 notes and 3 files, so a difference between
    // them comes from the size of the database.
    ClickCase(table, BenchDatabase::Issues1k, BenchDatabase::RealisticIssue(BenchDatabase::Issues1k), 3,
              "Click, 50 notes + 3 files, 1k notes in all", options.rounds);
    ClickCase(table, BenchDatabase::Issues100k, BenchDatabase::RealisticIssue(BenchDatabase::Issues100k), 3,
              "Click, 50 notes + 3 files, 1M notes in all", options.rounds);
    // The heavy click runs fewer rounds: 10 of the default 21, and no fewer than 5.
    ClickCase(table, BenchDatabase::Issues100k, BenchDatabase::BigIssue(BenchDatabase::Issues100k), 5,
              "Click, 50 notes + 16 MiB of files", std::max(5, options.rounds / 2));
}
