#include "model/IssueNoteList.h"

#include "db/DatabaseConnector.h"
#include "db/DatabaseRecordset.h"
#include "db/SqlFormat.h"
#include "model/ContentColumn.h"
#include "model/IssueUserList.h"
#include "model/ReadBack.h"
#include "model/Statements.h"
#include "model/TableNames.h"
#include "model/Timestamp.h"

bool CIssueNoteList::LoadIssueNotes(quint32 issueId, const CIssueUserList* users)
{
    RemoveAll();
    const QString query = FormatSQL(Sql::SelectNotes, {TableName::Note, issueId});
    CDatabaseConnector db;
    if (!db.Connect())
        return false;
    CDatabaseRecordset reader(db.GetConnectionHandle());
    reader.Open(query);
    for (; !reader.IsEOF(); reader.MoveNext()) {
        auto note = std::make_unique<CIssueNoteItem>();
        note->m_nIssueID = issueId;
        quint32 authorId = 0;
        SQL_TIMESTAMP_STRUCT stamp{};
        reader.GetFieldValue(1, note->m_nID);
        reader.GetFieldValue(2, authorId);
        reader.GetFieldValue(3, note->m_nNoteSize);
        reader.GetFieldValue(4, stamp);
        note->m_timeModified = TimestampToTime(stamp);
        if (users)
            note->SetAuthor(users->FindUserByID(authorId));
        // The size follows what was really stored, should the size column claim more.
        note->m_pContent = ReadContentColumn(reader, 5, note->m_nNoteSize);
        note->m_nNoteSize = note->m_pContent ? static_cast<quint32>(note->m_pContent->size()) : 0;
        m_arrNotes.push_back(std::move(note));
    }
    return true;
}

bool CIssueNoteList::InsertIssueNote(CIssueNoteItem& note)
{
    if (!note.m_pAuthor)
        return false;
    const QByteArray none;
    const QString statement =
        FormatSQL(Sql::InsertNote, {TableName::Note, note.m_nIssueID, note.m_pAuthor->m_nID, note.m_nNoteSize,
                                    HexDigits{note.m_pContent ? *note.m_pContent : none}});
    CDatabaseConnector db;
    quint32 id = note.m_nID;
    qint64 modified = note.m_timeModified;
    if (!db.Connect() || !InsertAndReadBack(db, statement, TableName::Note, id, &modified))
        return false;
    db.Close();
    note.m_nID = id;
    note.m_timeModified = modified;
    m_arrNotes.push_back(std::make_unique<CIssueNoteItem>(note));
    return true;
}
