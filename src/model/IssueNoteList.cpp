#include "model/IssueNoteList.h"

#include "db/DatabaseConnector.h"
#include "db/SqlFormat.h"
#include "model/ContentColumn.h"
#include "model/IssueUserList.h"
#include "model/OwnedCopy.h"
#include "model/ReadBack.h"
#include "model/ReadRows.h"
#include "model/Statements.h"
#include "model/TableNames.h"
#include "model/Timestamp.h"

bool CIssueNoteList::LoadIssueNotes(quint32 issueId, const CIssueUserList* users)
{
    RemoveAll();
    return ReadRows(
        FormatSQL(Sql::SelectNotes, TableName::Note, issueId),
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
            note->SetContent(OwnedValue(ReadContentColumn(reader, 5, note->m_nSize)));
            m_arrNotes.push_back(std::move(note));
        },
        &m_LastError);
}

bool CIssueNoteList::InsertIssueNote(CIssueNoteItem& note)
{
    const CIssueUserItem* author = note.GetAuthor();
    if (!author)
        return false;
    const QByteArray none;
    const QByteArray* content = note.GetContent();
    const auto statement = [&](const auto& format) {
        return FormatSQL(format, TableName::Note, note.m_nIssueID, author->m_nID, note.m_nSize,
                         HexDigits{content ? *content : none});
    };
    CDatabaseConnector db;
    if (!db.Connect() || !InsertAndReadBack(db, statement(Sql::InsertNote), TableName::Note, note.m_nID,
                                            &note.m_timeModified, nullptr, statement(Sql::FindNote))) {
        m_LastError = db.LastError();
        m_bOutcomeUnknown = StoreOutcomeUnknown();
        return false;
    }
    m_bOutcomeUnknown = false;
    Append(note);
    return true;
}

void CIssueNoteList::Append(const CIssueNoteItem& note)
{
    m_arrNotes.push_back(std::make_unique<CIssueNoteItem>(note));
}
