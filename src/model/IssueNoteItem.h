#pragma once

#include "model/IssueUserItem.h"

#include <QByteArray>

#include <memory>

// One note of an issue's thread. The content is the note's UTF-16LE text with its
// terminating zero unit, so m_nNoteSize is 2 * (characters + 1).
class CIssueNoteItem {
public:
    CIssueNoteItem() = default;
    CIssueNoteItem(const CIssueNoteItem& other) { CopyFrom(other); }
    CIssueNoteItem& operator=(const CIssueNoteItem& other)
    {
        CopyFrom(other);
        return *this;
    }

    // Holds a copy of user, or no author for null.
    void SetAuthor(const CIssueUserItem* user);
    // Holds a copy of block, or no content for null; m_nNoteSize is left as it is.
    void SetContent(const QByteArray* block);
    void CopyFrom(const CIssueNoteItem& other);

    quint32 m_nID = 0;
    quint32 m_nIssueID = 0;
    std::unique_ptr<CIssueUserItem> m_pAuthor;
    quint32 m_nNoteSize = 0;
    qint64 m_timeModified = 0;
    std::unique_ptr<QByteArray> m_pContent;
};
