#pragma once

#include "model/IssueUserItem.h"

#include <QByteArray>

#include <optional>

// What a note and an attachment share: the row's ids, its author, when it was
// stored and its bytes with their count. Copies are deep: two items never share
// an author or a content.
class CIssueContentItem {
public:
    // Holds a copy of user, or no author for null.
    void SetAuthor(const CIssueUserItem* user);
    const CIssueUserItem* GetAuthor() const;
    CIssueUserItem* GetAuthor();
    // Holds a copy of block, or no content for null; m_nSize is left as it is.
    void SetContent(const QByteArray* block);
    const QByteArray* GetContent() const;

    quint32 m_nID = 0;
    quint32 m_nIssueID = 0;
    // The number of bytes of the content.
    quint32 m_nSize = 0;
    qint64 m_timeModified = 0;
    // The number of bytes of a content the load left in the database because it
    // exceeds ContentReadLimit (ContentColumn.h); 0 when the content was read.
    quint32 m_nWithheldSize = 0;

private:
    std::optional<CIssueUserItem> m_pAuthor;
    std::optional<QByteArray> m_pContent;
};
