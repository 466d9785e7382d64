/*
 * Carries out the client's reads and its file upload directly over ODBC, as the lower bound that
 * the client is compared with. The reads share one helper that connects, runs the statement and
 * passes on the rows, so they differ only in how columns map to fields. These mappings go by
 * column number and have to follow the column order of the caller's statements.
 */
#include "floor/FloorOperations.h"

#include "floor/RawOdbc.h"

#include <algorithm>

namespace Floor {

namespace {

// Runs query on a connection of its own and hands each row to readRow.
template <class ReadRow>
bool ReadRows(const Link& link, const std::string& query, ReadRow readRow)
{
    // Opened anew for each read, so connecting is part of the cost. rows is declared later and is
    // therefore destroyed before its connection.
    RawOdbc::Connection connection(link.connectionString, link.sessionSetUp);
    if (!connection.IsOpen())
        return false;
    RawOdbc::Query rows(connection.Handle(), query);
    if (!rows.Succeeded())
        return false;
    while (rows.Fetch())
        readRow(rows);
    // A result without rows is a success too; the caller's output then stays empty.
    return true;
}

} // namespace

bool UsersNamed(const Link& link, const std::string& query, std::vector<User>& users)
{
    users.clear();
    return ReadRows(link, query, [&](const RawOdbc::Query& row) {
        // This statement returns no name, so the name stays empty and column 2 is the e-mail
        // address.
        users.push_back(User{row.Number(1), std::string(), row.Text(2), row.Number(3)});
    });
}

bool Users(const Link& link, const std::string& query, std::vector<User>& users)
{
    users.clear();
    return ReadRows(link, query, [&](const RawOdbc::Query& row) {
        users.push_back(User{row.Number(1), row.Text(2), row.Text(3), row.Number(4)});
    });
}

bool Issues(const Link& link, const std::string& query, std::vector<Issue>& issues)
{
    issues.clear();
    return ReadRows(link, query, [&](const RawOdbc::Query& row) {
        Issue issue;
        // Together with the time in column 15 the two lists cover columns 1 to 15 once each:
        // numbers[3] is column 10 and texts[5] is column 9. Their lengths have to match the loops
        // and the arrays in Issue.
        constexpr SQLUSMALLINT NumberColumns[] = {1, 7, 8, 10, 11, 12};
        constexpr SQLUSMALLINT TextColumns[] = {2, 3, 4, 5, 6, 9, 13, 14};
        for (int i = 0; i < 6; ++i)
            issue.numbers[i] = row.Number(NumberColumns[i]);
        for (int i = 0; i < 8; ++i)
            issue.texts[i] = row.Text(TextColumns[i]);
        issue.modified = row.Time(15);
        issues.push_back(std::move(issue));
    });
}

bool Files(const Link& link, const std::string& query, std::vector<Content>& files)
{
    files.clear();
    return ReadRows(link, query, [&](const RawOdbc::Query& row) {
        Content file;
        file.id = row.Number(1);
        file.author = row.Number(2);
        file.name = row.Text(3);
        file.size = row.Number(4);
        file.modified = row.Time(5);
        // Needs file.size, so column 4 has to be read before the content. Column 6 is not used.
        file.bytes = row.Content(7, file.size);
        files.push_back(std::move(file));
    });
}

bool Notes(const Link& link, const std::string& query, std::vector<Content>& notes)
{
    notes.clear();
    return ReadRows(link, query, [&](const RawOdbc::Query& row) {
        Content note;
        note.id = row.Number(1);
        note.author = row.Number(2);
        note.size = row.Number(3);
        note.modified = row.Time(4);
        // One column earlier than in Files, because a note has no name.
        note.bytes = row.Content(6, note.size);
        notes.push_back(std::move(note));
    });
}

bool Blocks(const Link& link, const std::string& query, std::string& blocks)
{
    blocks.clear();
    return ReadRows(link, query, [&](const RawOdbc::Query& row) {
        // The ids 12, 15 and 20 become "12 15 20", without a space at either end.
        if (!blocks.empty())
            blocks += ' ';
        blocks += std::to_string(row.Number(1));
    });
}

unsigned StoreFile(const Link& link, const StoreStatements& statements, const std::vector<unsigned char>& bytes)
{
    RawOdbc::Connection connection(link.connectionString, link.sessionSetUp);
    if (!connection.IsOpen())
        return 0;
    {
        RawOdbc::Query limit(connection.Handle(), statements.maxAllowedPacket);
        // Requires room for twice the content: 1,048,576 bytes need a limit of at least 2,097,152.
        // The block ends this query before the connection is used for the insert.
        if (!limit.Fetch() || limit.Number(1) < 2 * bytes.size())
            return 0;
    }
    if (!RawOdbc::ExecuteStreamed(connection.Handle(), statements.insert, bytes))
        return 0;
    unsigned id = 0;
    {
        // Has to use the connection of the insert, since the server keeps the last id per
        // connection. An id of 0 counts as failure, as it does for the caller.
        RawOdbc::Query lastId(connection.Handle(), statements.lastInsertId);
        if (!lastId.Fetch() || lastId.RowCount() != 1 || (id = lastId.Number(1)) == 0)
            return 0;
    }
    RawOdbc::Query modified(connection.Handle(), statements.modifiedHead + std::to_string(id) + ";");
    // A year of 0 means that no usable time came back for the new row.
    if (!modified.Fetch() || modified.Time(1).year == 0)
        return 0;
    return id;
}

} // namespace Floor
