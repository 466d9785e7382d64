#pragma once

#include "db/Result.h"
#include "model/IssueNoteItem.h"

#include <memory>
#include <vector>

class CIssueUserList;

// The notes of the selected issue, oldest first; stored notes are appended.
class CIssueNoteList {
public:
    void RemoveAll() { m_arrNotes.clear(); }
    // Replaces the contents with the issue's notes; users resolves authors (may be null).
    // Fails without a connection or when the query failed (then no note is read).
    Result<> LoadIssueNotes(quint32 issueId, const CIssueUserList* users);
    // Stores note, writes the new id and time back into it and appends a copy. Fails, with
    // note and the list unchanged, without an author, a connection or a stored row (with the
    // server's reason, e.g. for refusing a note; the outcome is unknown when the connection
    // was lost once the note was sent and no server could tell; storing it again asks first).
    Result<> InsertIssueNote(CIssueNoteItem& note);
    // InsertIssueNote's row alone, on any thread and without a list.
    static Result<> StoreNote(CIssueNoteItem& note);
    // Appends a copy of note to the list only, as a stored note is.
    void Append(const CIssueNoteItem& note);

    int GetSize() const { return static_cast<int>(m_arrNotes.size()); }
    const CIssueNoteItem* GetAt(int index) const { return m_arrNotes[static_cast<size_t>(index)].get(); }
    CIssueNoteItem* GetAt(int index) { return m_arrNotes[static_cast<size_t>(index)].get(); }

private:
    std::vector<std::unique_ptr<CIssueNoteItem>> m_arrNotes;
};
