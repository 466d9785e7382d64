/*
 * Counts the round trips and connections that typical client actions take, and times them, against
 * a floor that does the same work in few calls. Both sides go through a proxy that adds a delay,
 * so the actions run at two simulated distances. An action pairs the client's code with the
 * floor's calls and the row counts they must return; a wrong result on either side marks its rows
 * in the table as failed. The issues that the updates write to are created before the first proxy
 * starts and deleted after the last one is gone.
 */
#include "cases/Cases.h"

#include "floor/RawOdbc.h"
#include "support/BenchDatabase.h"
#include "support/DelayingProxy.h"
#include "support/Rounds.h"

#include "db/ConnectionCache.h"
#include "db/SqlEncoding.h"
#include "db/SqlFormat.h"
#include "model/ContentColumn.h"
#include "model/IssueDataList.h"
#include "model/IssueFileList.h"
#include "model/IssueNoteList.h"
#include "model/NoteContent.h"
#include "model/Statements.h"
#include "model/TableNames.h"
#include "platform/AccountName.h"

#include <chrono>
#include <functional>

using BenchDatabase::Narrow;

namespace {

using namespace std::chrono_literals;

// What an action sends, in the fewest calls this driver allows: statements that
// return no rows go together (one round trip); each statement with a result goes
// on its own, since the driver prepares every statement of a call that returns
// rows on the server (two round trips each), while one on its own is prepared and
// run in one step.
using Calls = std::vector<std::string>;

// The client function refers to locals of RunRoundTripCases, so an Action must not outlive that
// call.
struct Action {
    std::string label;
    // The most round trips the action may take.
    int goal;
    std::function<bool()> client;
    // The floor: the action's calls on one open connection, and the rows of each result it expects.
    Calls calls;
    std::vector<size_t> rows;
};

// Joins the row counts of all calls into one list and compares it with the expected one. For an
// Update the first call adds 0 and 0 and the next two add 1 each, which matches {0, 0, 1, 1}; a
// missing or additional result fails.
bool RunCalls(SQLHDBC connection, const Calls& calls, const std::vector<size_t>& expected)
{
    std::vector<size_t> rows;
    for (const std::string& call : calls) {
        const std::vector<size_t> results = RawOdbc::RunTogether(connection, call);
        // Empty can stand for failure because a statement without rows still adds an entry of 0.
        if (results.empty())
            return false;
        rows.insert(rows.end(), results.begin(), results.end());
    }
    return rows == expected;
}

QString ScratchTitle(int round)
{
    return QStringLiteral("Round trips measured, round %1").arg(round);
}

// A new issue of the current user, for the Updates of one variant.
quint32 AddScratchIssue(CIssueDataList& list)
{
    const CIssueUserList& users = list.GetUserList();
    const CIssueUserItem* me = users.FindUserByID(users.GetCurrentUserID());
    CIssueDataItem item;
    item.SetTitle(ScratchTitle(0));
    item.SetReporter(me);
    item.SetResolver(me);
    item.SetConfirmer(me);
    // The id is read from the item after InsertItem; 0 tells the caller that nothing was stored.
    return list.InsertItem(item) ? item.m_nID : 0;
}

// The floor sends the note without waiting for the UPDATE's answer (the client may
// not: a note goes only with an Update that was stored).
Calls UpdateCalls(const CIssueDataItem& issue, quint32 author, const QByteArray& note)
{
    // Status and importance are written back as they were read from the issue.
    const QString update = FormatSQL(Sql::UpdateIssue, TableName::Data, ScratchTitle(1), QString(), QString(),
                                     QString(), QString(), issue.m_nStatus, issue.m_nImportance, QString(), author,
                                     author, author, QString(), QString(), issue.m_nID);
    const QString insert =
        FormatSQL(Sql::InsertNote, TableName::Note, issue.m_nID, author, quint32(note.size()), HexDigits{note});
    // The last call asks for the id of the insert, which the server keeps per connection, so it
    // has to run on the connection that sent the insert. RunCalls sends all calls over one.
    return {Narrow(update + insert), Narrow(FormatSQL(Sql::SelectModified, TableName::Data, issue.m_nID)),
            Narrow(FormatSQL(Sql::SelectLastInsertIdAndModified, TableName::Note, TableName::Note))};
}

void MeasureAction(ResultTable& table, DelayingProxy& proxy, SQLHDBC floorConnection, const Action& action,
                   const std::string& distance, int rounds)
{
    DelayingProxy::Counts floorCounts;
    DelayingProxy::Counts clientCounts;
    // Wraps a run so that only its own traffic is counted: the first Take drops what came before,
    // such as the opening of the floor's connection. counts is overwritten in each round, so the
    // table shows the last round. run is held by value because the argument can be a temporary;
    // counts is held by reference and has to outlive the rounds.
    const auto counted = [&](const std::function<bool()>& run, DelayingProxy::Counts& counts) {
        return [&proxy, &counts, run] {
            proxy.Take();
            const bool done = run();
            counts = proxy.Take();
            return done;
        };
    };
    const std::vector<Variant> variants{
        {"floor", counted([&] { return RunCalls(floorConnection, action.calls, action.rows); }, floorCounts), {}},
        {"client", counted(action.client, clientCounts), {}},
    };
    const std::vector<Figures> figures = RunInterleaved(variants, rounds, false);
    const bool failed = figures[0].failed || figures[1].failed;
    const std::string label = action.label + " at " + distance;
    table.AddCounts(label + ": round trips (connections opened)", floorCounts.roundTrips, floorCounts.connections,
                    clientCounts.roundTrips, clientCounts.connections, action.goal, failed);
    // The time goal: the goal's round trips against the floor's, with the others' 10 % for the work in between.
    table.AddTimes(label + ": time", figures[0].medianSeconds, figures[0].minimumSeconds, figures[1].medianSeconds,
                   figures[1].minimumSeconds, 1.1 * action.goal / std::max(1, floorCounts.roundTrips), failed);
}

} // namespace

void RunRoundTripCases(ResultTable& table, const CaseOptions& options)
{
    const BenchDatabase::Database& database = BenchDatabase::Issues1k;
    BenchDatabase::Use(database);
    CIssueDataList list;
    if (!list.GetUserList().IdentifyCurrentUser() || !list.LoadAll())
        return;
    const quint32 me = list.GetUserList().GetCurrentUserID();
    // One issue per variant, so that the client and the floor do not update the same row in turn.
    const quint32 clientIssue = AddScratchIssue(list);
    const quint32 floorIssue = AddScratchIssue(list);
    const quint32 clicked = BenchDatabase::RealisticIssue(database);
    // Loaded once outside the measurement, as the answer that the blocks of each click are
    // compared with.
    const Result<QString> loadedBlocks = CIssueDataList::LoadBlocks(clicked);
    const QString clickedBlocks = loadedBlocks ? loadedBlocks.Value() : QString();
    // The list has a first, empty user of its own.
    const size_t userRows = size_t(list.GetUserList().GetSize() - 1);
    const QByteArray note = NoteContentFromText(QStringLiteral("A note of the round-trip case."));
    CIssueDataItem criteria;
    criteria.SetTitle(QStringLiteral("slow search"));
    const std::string users = Narrow(FormatSQL(Sql::SelectUsers, TableName::User));
    const std::string newest = Narrow(FormatSQL(Sql::SelectIssues, TableName::Data, CIssueDataList::RowLimit));
    const std::string search = Narrow(FormatSQL(Sql::SearchIssues, TableName::Data,
                                                CIssueDataList::BuildSearchClause(criteria), CIssueDataList::RowLimit));
    // Lives outside the lambda and counts on over both distances, so that no title of the client's
    // updates comes twice.
    int update = 0;
    // The order matters: the calls of the Update are filled in below through its index, 2. The
    // lambdas capture by reference, so the locals above have to stay until the last round.
    std::vector<Action> actions{
        {"Start to the filled list",
         8,
         [] {
             // A process starts without a connection.
             ConnectionCache::CloseAll();
             CIssueDataList started;
             return started.GetUserList().IdentifyCurrentUser() && started.LoadAll() && started.GetSize() == 100;
         },
         {Narrow(FormatSQL(Sql::SelectUserByName, TableName::User, CurrentAccountName())), users, newest},
         {1, userRows, 100}},
        {"Click, 50 notes + 3 files",
         2,
         [&] {
             CIssueFileList files;
             CIssueNoteList notes;
             if (!files.LoadIssueFiles(clicked, &list.GetUserList()))
                 return false;
             const Result<QString> blocks = notes.LoadIssueNotesAndBlocks(clicked, &list.GetUserList());
             return blocks && files.GetSize() == 3 && notes.GetSize() == 50 && blocks.Value() == clickedBlocks;
         },
         {Narrow(FormatSQL(Sql::SelectFiles, ContentReadLimit(), TableName::File, clicked)),
          Narrow(FormatSQL(Sql::SelectNotesAndBlocks, ContentReadLimit(), TableName::Data, clicked, TableName::Note,
                                                       clicked, TableName::Data, clicked, TableName::Note, clicked))},
         {3, 50}},
        {"Update with a note",
         4,
         [&] {
             const CIssueDataItem* shown = list.FindItem(clientIssue);
             if (!shown)
                 return false;
             CIssueDataItem item;
             // The change is made on a copy, since UpdateItem is given both the changed item and
             // the one shown before.
             item.CopyFrom(*shown);
             item.SetTitle(ScratchTitle(++update));
             CIssueNoteItem typed;
             typed.m_nIssueID = clientIssue;
             typed.SetAuthor(list.GetUserList().FindUserByID(me));
             // Size and content are set separately and have to describe the same bytes.
             typed.m_nSize = quint32(note.size());
             typed.SetContent(&note);
             CIssueNoteList notes;
             const Result<IssueUpdate> updated = list.UpdateItem(item, *shown);
             // The order of the conditions holds the note back unless the Update was stored.
             return updated && updated.Value().outcome == IssueUpdate::Stored && notes.InsertIssueNote(typed);
         },
         {},
         {0, 0, 1, 1}},
        {"Refresh", 2, [&] { return list.LoadAll() && list.GetSize() == 100; }, {users, newest}, {userRows, 100}},
        {"Search title",
         2,
         [&] {
             CIssueDataList found;
             return found.Search(&criteria) && found.GetSize() == 100;
         },
         {users, search},
         {userRows, 100}},
    };
    // These calls need the fields of the stored issue. If it is not found they stay empty, and
    // RunCalls then fails because no rows do not match {0, 0, 1, 1}.
    if (const CIssueDataItem* issue = list.FindItem(floorIssue))
        actions[2].calls = UpdateCalls(*issue, me, note);
    for (const auto roundTrip : {20ms, 100ms}) {
        // Declared before the floor's connection and so destroyed after it: the proxy is still
        // there when that connection closes.
        DelayingProxy proxy(BenchDatabase::ServerPort(), roundTrip);
        // Has to come before FloorLink, so that the floor's link leads through the proxy as well.
        BenchDatabase::Use(database, proxy.Port());
        const Floor::Link link = BenchDatabase::FloorLink();
        RawOdbc::Connection floorConnection(link.connectionString, link.sessionSetUp);
        const std::string distance = std::to_string(roundTrip.count()) + " ms";
        // Fewer rounds where each takes longer: 28 rounds become 7 at 20 ms and 4 at 100 ms. The
        // division drops the remainder.
        for (const Action& action : actions)
            MeasureAction(table, proxy, floorConnection.Handle(), action, distance,
                          roundTrip < 50ms ? options.rounds / 4 : options.rounds / 7);
    }
    // The scratch issues and their notes go; the next run makes its own.
    BenchDatabase::Use(database);
    // A new link, read after Use, because those of the loop led to proxies that no longer exist.
    const Floor::Link link = BenchDatabase::FloorLink();
    RawOdbc::Connection cleaner(link.connectionString, link.sessionSetUp);
    // Deletes by the two ids made in this run, so the other issues and notes of the database stay
    // as they were.
    for (const quint32 scratch : {clientIssue, floorIssue}) {
        RawOdbc::Query(
            cleaner.Handle(),
            Narrow(QStringLiteral("DELETE FROM `%1` WHERE `issue_id` = %2;").arg(TableName::Note.Name()).arg(scratch)));
        RawOdbc::Query(
            cleaner.Handle(),
            Narrow(QStringLiteral("DELETE FROM `%1` WHERE `id` = %2;").arg(TableName::Data.Name()).arg(scratch)));
    }
}
