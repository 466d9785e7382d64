#pragma once

#include "db/Result.h"
#include "model/IssueFileItem.h"

#include <QString>

#include <memory>
#include <vector>

class CIssueUserList;

// The attachments of the selected issue, in the order they were stored.
class CIssueFileList {
public:
    void RemoveAll() { m_arrFiles.clear(); }
    // Replaces the contents with the issue's attachments, bytes included; users resolves
    // authors (may be null). Fails without a connection or, reading nothing, when the query
    // fails (QueryFailed).
    Result<> LoadIssueFiles(quint32 issueId, const CIssueUserList* users);
    // As LoadIssueFiles, but the contents are replaced only by a load that read every
    // row: when it fails (also as Unreadable, at a stored time that cannot be converted),
    // the list stays as it was.
    Result<> ReloadIssueFiles(quint32 issueId, const CIssueUserList* users);
    // Stores file, writes the new id and time back into it and appends a copy. Fails, with
    // file and the list unchanged, without an author or a connection, when the file's hex
    // digits would exceed what the server accepts (Refused, with the sizes), when no row was
    // stored (the outcome is unknown when the connection was lost once the file was sent and
    // no server could tell; storing it again asks first), or when the operation was cancelled
    // (StatementCancel.h; a row stored meanwhile is removed). The error is the database's,
    // empty for the other reasons.
    Result<> InsertIssueFile(CIssueFileItem& file);
    // Deletes the row with file's id and removes the first item with that id. Fails when
    // the row could not be deleted (with the database's error) or no item has that id.
    Result<> DeleteIssueFile(const CIssueFileItem& file);
    // Appends a copy of file to the list only, as a stored attachment is.
    void Append(const CIssueFileItem& file);

    int GetSize() const { return static_cast<int>(m_arrFiles.size()); }
    const CIssueFileItem* GetAt(int index) const { return m_arrFiles[static_cast<size_t>(index)].get(); }
    CIssueFileItem* GetAt(int index) { return m_arrFiles[static_cast<size_t>(index)].get(); }

private:
    using Items = std::vector<std::unique_ptr<CIssueFileItem>>;

    // Appends the issue's attachments to items.
    static Result<> ReadIssueFiles(quint32 issueId, const CIssueUserList* users, Items& items);

    Items m_arrFiles;
};
