/*
 * Loads an issue's notes from the database and stores new ones. Both loaders empty the list, then
 * pass each row to AppendRow, which builds the note from the columns the two queries share.
 * Storing goes through StoreNote, which needs no list, and InsertIssueNote adds the stored note to
 * the list afterwards.
 */
#include "model/IssueNoteList.h"

#include "db/DatabaseConnector.h"
#include "db/SqlFormat.h"
#include "model/ContentColumn.h"
#include "model/IssueUserList.h"
#include "model/ReadBack.h"
#include "model/ReadRows.h"
#include "model/Statements.h"
#include "model/TableNames.h"
#include "model/Timestamp.h"

#include <utility>

Result<> CIssueNoteList::LoadIssueNotes(quint32 issueId, const CIssueUserList* users)
{
    RemoveAll();
    return ReadRows(FormatSQL(Sql::SelectNotes, ContentReadLimit(), TableName::Note, issueId),
                    [&](CDatabaseRecordset& reader) {
                        quint32 id = 0;
                        reader.GetFieldValue(1, id);
                        return AppendRow(reader, id, issueId, users);
                    });
}

Result<QString> CIssueNoteList::LoadIssueNotesAndBlocks(quint32 issueId, const CIssueUserList* users)
{
    // Emptied first, so a load that fails without a connection leaves no notes of another issue
    // behind.
    RemoveAll();
    QString blocks;
    bool first = true;
    const Result<> read = ReadRows(
        FormatSQL(Sql::SelectNotesAndBlocks, ContentReadLimit(), TableName::Data, issueId, TableName::Note, issueId,
                                              TableName::Data, issueId, TableName::Note, issueId),
        [&](CDatabaseRecordset& reader) {
            // The id is read here and not in AppendRow because its absence marks a row without a
            // note; such a row still goes on to the blocks.
            quint32 id = 0;
            // The one row of an issue without notes holds only the blocks.
            if (reader.GetFieldValue(1, id) && !AppendRow(reader, id, issueId, users))
                return false;
            // Every row holds them; the first is read.
            if (std::exchange(first, false))
                blocks = ReadWholeText(reader, 7);
            return true;
        });
    if (!read)
        return Result<QString>::FailureOf(read);
    return blocks;
}

// Columns 2 to 5 must mean the same in both queries. Returns false before the note is added when
// its time cannot be converted; notes from earlier rows stay in the list.
bool CIssueNoteList::AppendRow(CDatabaseRecordset& reader, quint32 id, quint32 issueId, const CIssueUserList* users)
{
    auto note = std::make_unique<CIssueNoteItem>();
    note->m_nID = id;
    note->m_nIssueID = issueId;
    quint32 authorId = 0;
    SQL_TIMESTAMP_STRUCT stamp{};
    reader.GetFieldValue(2, authorId);
    // The size comes from its own column and not from the content, which is read under
    // ContentReadLimit() and so need not be whole.
    reader.GetFieldValue(3, note->m_nSize);
    reader.GetFieldValue(4, stamp);
    const std::optional<qint64> modified = TimestampToTime(stamp);
    if (!modified)
        return false;
    note->m_timeModified = *modified;
    if (users)
        note->SetAuthor(users->FindUserByID(authorId));
    ReadLimitedContent(reader, 5, *note);
    m_arrNotes.push_back(std::move(note));
    return true;
}

Result<> CIssueNoteList::InsertIssueNote(CIssueNoteItem& note)
{
    // The copy is made only after StoreNote succeeds, so it carries the id and time written back
    // into note.
    Result<> stored = StoreNote(note);
    if (stored)
        Append(note);
    return stored;
}

Result<> CIssueNoteList::StoreNote(CIssueNoteItem& note)
{
    const CIssueUserItem* author = note.GetAuthor();
    if (!author)
        return Result<>::Failed();
    // A note without content is written as an empty byte string. The size is sent as the note
    // holds it, so the caller must have set it to match.
    const QByteArray none;
    const QByteArray* content = note.GetContent();
    // Insert and find are built from the same values, so the find looks for just what the insert
    // writes.
    const auto statement = [&](const auto& format) {
        return FormatSQL(format, TableName::Note, note.m_nIssueID, author->m_nID, note.m_nSize,
                         HexDigits{content ? *content : none});
    };
    CDatabaseConnector db;
    if (!db.Connect())
        return Result<>::Failed(db.LastError(), StoreOutcomeUnknown());
    // The content argument is null because the bytes are already in the statement as hex digits; a
    // file's bytes are passed separately.
    return InsertAndReadBack(db, statement(Sql::InsertNote), TableName::Note, note.m_nID, &note.m_timeModified, nullptr,
                             statement(Sql::FindNote));
}

void CIssueNoteList::Append(const CIssueNoteItem& note)
{
    m_arrNotes.push_back(std::make_unique<CIssueNoteItem>(note));
}
