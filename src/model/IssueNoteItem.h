#pragma once

#include "model/IssueContentItem.h"

// One note of an issue's thread. Its content is the note's text in the form of
// NoteContent.h, so m_nSize is 2 * (characters + 1).
class CIssueNoteItem : public CIssueContentItem {
public:
    void CopyFrom(const CIssueNoteItem& other) { *this = other; }
};
