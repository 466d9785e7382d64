#pragma once

#include "db/DatabaseError.h"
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
    // authors (may be null). False only without a connection.
    bool LoadIssueFiles(quint32 issueId, const CIssueUserList* users);
    // As LoadIssueFiles, but the contents are replaced only by a load that read every
    // row: without a connection (false) or when a stored time cannot be converted
    // (TimeConversionError passes on), the list stays as it was.
    bool ReloadIssueFiles(quint32 issueId, const CIssueUserList* users);
    // Stores file, writes the new id and time back into it and appends a copy. False, with
    // file and the list unchanged, without an author or a connection, when the file's hex
    // digits would exceed what the server accepts (reason then says so), when no row was
    // stored, or when the operation was cancelled (StatementCancel.h; a row stored
    // meanwhile is removed).
    bool InsertIssueFile(CIssueFileItem& file, QString* reason = nullptr);
    // Deletes the row with file's id and removes the first item with that id. False when
    // the row could not be deleted or no item has that id.
    bool DeleteIssueFile(const CIssueFileItem& file);
    // Why the last load, insert or delete failed in the database (empty for the other reasons).
    const DatabaseError& LastError() const { return m_LastError; }
    // After a failed InsertIssueFile: the connection was lost once the file was sent and no
    // server could tell whether it was stored (storing it again asks first).
    bool LastOutcomeUnknown() const { return m_bOutcomeUnknown; }
    // Appends a copy of file to the list only, as a stored attachment is.
    void Append(const CIssueFileItem& file);

    int GetSize() const { return static_cast<int>(m_arrFiles.size()); }
    const CIssueFileItem* GetAt(int index) const { return m_arrFiles[static_cast<size_t>(index)].get(); }
    CIssueFileItem* GetAt(int index) { return m_arrFiles[static_cast<size_t>(index)].get(); }

private:
    using Items = std::vector<std::unique_ptr<CIssueFileItem>>;

    // Appends the issue's attachments to items; false only without a connection.
    static bool ReadIssueFiles(quint32 issueId, const CIssueUserList* users, Items& items, DatabaseError& error);

    Items m_arrFiles;
    DatabaseError m_LastError;
    bool m_bOutcomeUnknown = false;
};
