#pragma once

#include "model/IssueNoteItem.h"

#include <memory>
#include <vector>

class CIssueUserList;

// The notes of the selected issue, oldest first; stored notes are appended.
class CIssueNoteList {
public:
    void RemoveAll() { m_arrNotes.clear(); }
    // Replaces the contents with the issue's notes; users resolves authors (may be null).
    // False only without a connection.
    bool LoadIssueNotes(quint32 issueId, const CIssueUserList* users);
    // Stores note, writes the new id and time back into it and appends a copy.
    // False, with note and the list unchanged, without an author, a connection or a stored row.
    bool InsertIssueNote(CIssueNoteItem& note);

    int GetSize() const { return static_cast<int>(m_arrNotes.size()); }
    CIssueNoteItem* GetAt(int index) const { return m_arrNotes[static_cast<size_t>(index)].get(); }

    std::vector<std::unique_ptr<CIssueNoteItem>> m_arrNotes;
};
