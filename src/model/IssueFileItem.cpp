/*
 * Gives an attachment its own copies of its author and its bytes through SetOwnedCopy, so the
 * caller keeps ownership of what it passes in.
 */
#include "model/IssueFileItem.h"

#include "model/OwnedCopy.h"

// Null leaves the item without an author.
void CIssueFileItem::SetAuthor(const CIssueUserItem* user)
{
    SetOwnedCopy(m_pAuthor, user);
}

void CIssueFileItem::SetContent(const QByteArray* block)
{
    SetOwnedCopy(m_pContent, block);
}

void CIssueFileItem::CopyFrom(const CIssueFileItem& other)
{
    if (&other == this)
        return;
    m_nID = other.m_nID;
    m_nIssueID = other.m_nIssueID;
    SetAuthor(other.m_pAuthor.get());
    m_strFileName = other.m_strFileName;
    m_nFileSize = other.m_nFileSize;
    SetContent(other.m_pContent.get());
    m_timeModified = other.m_timeModified;
}
