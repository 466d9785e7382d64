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

Result<> CIssueFileList::LoadIssueFiles(quint32 issueId, const CIssueUserList* users)
{
    RemoveAll();
    return ReadIssueFiles(issueId, users, m_arrFiles);
}

Result<> CIssueFileList::ReloadIssueFiles(quint32 issueId, const CIssueUserList* users)
{
    Items fresh;
    Result<> read = ReadIssueFiles(issueId, users, fresh);
    if (read)
        m_arrFiles = std::move(fresh);
    return read;
}

Result<> CIssueFileList::ReadIssueFiles(quint32 issueId, const CIssueUserList* users, Items& items)
{
    return ReadRows(FormatSQL(Sql::SelectFiles, ContentReadLimit(), TableName::File, issueId),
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
                        const std::optional<qint64> modified = TimestampToTime(stamp);
                        if (!modified)
                            return false;
                        file->m_timeModified = *modified;
                        if (users)
                            file->SetAuthor(users->FindUserByID(authorId));
                        ReadLimitedContent(reader, 6, *file);
                        items.push_back(std::move(file));
                        return true;
                    });
}

Result<> CIssueFileList::InsertIssueFile(CIssueFileItem& file)
{
    const CIssueUserItem* author = file.GetAuthor();
    if (!author)
        return Result<>::Failed();
    const QByteArray none;
    const QByteArray& content = file.GetContent() ? *file.GetContent() : none;
    const auto statementFor = [&](const auto& statement) {
        return FormatSQL(statement, TableName::File, file.m_nIssueID, author->m_nID, file.GetFileName(), file.m_nSize);
    };

    CDatabaseConnector db;
    // A cancelled store takes its row back as the session's last inserted one, which must be this store's.
    if (!db.Connect(CDatabaseConnector::Session::Own))
        return Result<>::Failed(db.LastError());
    // The server writes the bytes as hex digits, two per byte, and keeps no text
    // longer than its packet limit (a longer one would be stored as NULL), so a
    // file whose digits would not fit is refused before anything is sent.
    const quint64 length = 2 * quint64(content.size());
    const quint64 limit = MaxAllowedPacket(db);
    if (limit != 0 && length > limit)
        return Result<>::Refused(ModelTexts::FileTooLargeForServer.arg(content.size()).arg(limit / 2));

    const Result<> stored = InsertAndReadBack(db, statementFor(Sql::InsertFile), TableName::File, file.m_nID,
                                              &file.m_timeModified, &content, statementFor(Sql::FindFile));
    if (IsOperationCancelled()) {
        TakeBackCancelledInsert(db, stored ? file.m_nID : 0);
        file.m_nID = 0;
        return Result<>::Failed();
    }
    if (!stored)
        return stored;
    Append(file);
    return {};
}

Result<> CIssueFileList::DeleteIssueFile(const CIssueFileItem& file)
{
    const quint32 id = file.m_nID;
    {
        CDatabaseConnector db;
        if (!db.Connect() || !db.ExecuteSQL(FormatSQL(Sql::DeleteFile, TableName::File, id)))
            return Result<>::Failed(db.LastError());
    }
    const auto found =
        std::find_if(m_arrFiles.begin(), m_arrFiles.end(), [id](const auto& item) { return item->m_nID == id; });
    if (found == m_arrFiles.end())
        return Result<>::Failed();
    m_arrFiles.erase(found);
    return {};
}

void CIssueFileList::Append(const CIssueFileItem& file)
{
    m_arrFiles.push_back(std::make_unique<CIssueFileItem>(file));
}
