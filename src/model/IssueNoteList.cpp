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

Result<> CIssueNoteList::LoadIssueNotes(quint32 issueId, const CIssueUserList* users)
{
    RemoveAll();
    DatabaseError error;
    const bool connected = ReadRows(
        FormatSQL(Sql::SelectNotes, ContentReadLimit(), TableName::Note, issueId),
        [&](CDatabaseRecordset& reader) {
            auto note = std::make_unique<CIssueNoteItem>();
            note->m_nIssueID = issueId;
            quint32 authorId = 0;
            SQL_TIMESTAMP_STRUCT stamp{};
            reader.GetFieldValue(1, note->m_nID);
            reader.GetFieldValue(2, authorId);
            reader.GetFieldValue(3, note->m_nSize);
            reader.GetFieldValue(4, stamp);
            note->m_timeModified = TimestampToTime(stamp);
            if (users)
                note->SetAuthor(users->FindUserByID(authorId));
            ReadLimitedContent(reader, 5, *note);
            m_arrNotes.push_back(std::move(note));
        },
        &error);
    if (!connected || !error.IsEmpty())
        return Result<>::Failed(error);
    return {};
}

Result<> CIssueNoteList::InsertIssueNote(CIssueNoteItem& note)
{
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
    const QByteArray none;
    const QByteArray* content = note.GetContent();
    const auto statement = [&](const auto& format) {
        return FormatSQL(format, TableName::Note, note.m_nIssueID, author->m_nID, note.m_nSize,
                         HexDigits{content ? *content : none});
    };
    CDatabaseConnector db;
    if (!db.Connect() || !InsertAndReadBack(db, statement(Sql::InsertNote), TableName::Note, note.m_nID,
                                            &note.m_timeModified, nullptr, statement(Sql::FindNote)))
        return Result<>::Failed(db.LastError(), StoreOutcomeUnknown());
    return {};
}

void CIssueNoteList::Append(const CIssueNoteItem& note)
{
    m_arrNotes.push_back(std::make_unique<CIssueNoteItem>(note));
}
