#include "model/IssueFileList.h"

#include "db/DatabaseConnector.h"
#include "db/DatabaseRecordset.h"
#include "db/SqlFormat.h"
#include "db/StatementCancel.h"
#include "model/ContentColumn.h"
#include "model/IssueUserList.h"
#include "model/ModelTexts.h"
#include "model/ReadBack.h"
#include "model/ReadRows.h"
#include "model/Statements.h"
#include "model/TableNames.h"
#include "model/Timestamp.h"

#include <algorithm>

namespace {

// The largest packet the server of db accepts, in bytes; 0 when it does not say.
quint64 MaxAllowedPacket(CDatabaseConnector& db)
{
    CDatabaseRecordset reader(db.GetConnectionHandle());
    quint32 limit = 0;
    if (reader.Open(FormatSQL(Sql::SelectMaxAllowedPacket)) && !reader.IsEOF())
        reader.GetFieldValue(1, limit);
    return limit;
}

// The cancel may have come after the insert got through: the row goes, by its
// id when it was read back, else as the connection's last inserted row (the
// session is the operation's own, not a kept one, so that row can only be this store's).
void TakeBackCancelledInsert(CDatabaseConnector& db, quint32 id)
{
    const CancelScope cleanUp(nullptr);
    const QString statement =
        id != 0 ? FormatSQL(Sql::DeleteFile, TableName::File, id) : FormatSQL(Sql::DeleteLastInserted, TableName::File);
    // A stop request that reached the server late may still end the first try.
    for (int attempt = 0; attempt < 3 && !db.ExecuteSQL(statement); ++attempt) {
    }
}

} // namespace

bool CIssueFileList::LoadIssueFiles(quint32 issueId, const CIssueUserList* users)
{
    RemoveAll();
    return ReadIssueFiles(issueId, users, m_arrFiles, m_LastError);
}

bool CIssueFileList::ReloadIssueFiles(quint32 issueId, const CIssueUserList* users)
{
    Items fresh;
    if (!ReadIssueFiles(issueId, users, fresh, m_LastError))
        return false;
    m_arrFiles = std::move(fresh);
    return true;
}

bool CIssueFileList::ReadIssueFiles(quint32 issueId, const CIssueUserList* users, Items& items, DatabaseError& error)
{
    return ReadRows(
        FormatSQL(Sql::SelectFiles, ContentReadLimit(), TableName::File, issueId),
        [&](CDatabaseRecordset& reader) {
            auto file = std::make_unique<CIssueFileItem>();
            file->m_nIssueID = issueId;
            quint32 authorId = 0;
            QString name;
            SQL_TIMESTAMP_STRUCT stamp{};
            reader.GetFieldValue(1, file->m_nID);
            reader.GetFieldValue(2, authorId);
            reader.GetFieldValue(3, name);
            reader.GetFieldValue(4, file->m_nSize);
            reader.GetFieldValue(5, stamp);
            file->SetFileName(name);
            file->m_timeModified = TimestampToTime(stamp);
            if (users)
                file->SetAuthor(users->FindUserByID(authorId));
            ReadLimitedContent(reader, 6, *file);
            items.push_back(std::move(file));
        },
        &error);
}

bool CIssueFileList::InsertIssueFile(CIssueFileItem& file, QString* reason)
{
    const CIssueUserItem* author = file.GetAuthor();
    if (!author)
        return false;
    const QByteArray none;
    const QByteArray& content = file.GetContent() ? *file.GetContent() : none;
    const auto statementFor = [&](const auto& statement) {
        return FormatSQL(statement, TableName::File, file.m_nIssueID, author->m_nID, file.GetFileName(), file.m_nSize);
    };

    m_LastError = DatabaseError();
    m_bOutcomeUnknown = false;
    CDatabaseConnector db;
    // A cancelled store takes its row back as the session's last inserted one, which must be this store's.
    if (!db.Connect(CDatabaseConnector::Session::Own)) {
        m_LastError = db.LastError();
        return false;
    }
    // The server writes the bytes as hex digits, two per byte, and keeps no text
    // longer than its packet limit (a longer one would be stored as NULL), so a
    // file whose digits would not fit is refused before anything is sent.
    const quint64 length = 2 * quint64(content.size());
    const quint64 limit = MaxAllowedPacket(db);
    if (limit != 0 && length > limit) {
        if (reason)
            *reason = ModelTexts::FileTooLargeForServer.arg(content.size()).arg(limit / 2);
        return false;
    }

    const bool stored = InsertAndReadBack(db, statementFor(Sql::InsertFile), TableName::File, file.m_nID,
                                          &file.m_timeModified, &content, statementFor(Sql::FindFile));
    if (IsOperationCancelled()) {
        TakeBackCancelledInsert(db, stored ? file.m_nID : 0);
        file.m_nID = 0;
        return false;
    }
    if (!stored) {
        m_LastError = db.LastError();
        m_bOutcomeUnknown = StoreOutcomeUnknown();
        return false;
    }
    Append(file);
    return true;
}

bool CIssueFileList::DeleteIssueFile(const CIssueFileItem& file)
{
    const quint32 id = file.m_nID;
    {
        CDatabaseConnector db;
        if (!db.Connect() || !db.ExecuteSQL(FormatSQL(Sql::DeleteFile, TableName::File, id))) {
            m_LastError = db.LastError();
            return false;
        }
    }
    m_LastError = DatabaseError();
    const auto found =
        std::find_if(m_arrFiles.begin(), m_arrFiles.end(), [id](const auto& item) { return item->m_nID == id; });
    if (found == m_arrFiles.end())
        return false;
    m_arrFiles.erase(found);
    return true;
}

void CIssueFileList::Append(const CIssueFileItem& file)
{
    m_arrFiles.push_back(std::make_unique<CIssueFileItem>(file));
}
