/*
 * Gives a note its own author and content through SetOwnedCopy; CopyFrom uses the same setters.
 */
#include "model/IssueNoteItem.h"

#include "model/OwnedCopy.h"

void CIssueNoteItem::SetAuthor(const CIssueUserItem* user)
{
    SetOwnedCopy(m_pAuthor, user);
}

void CIssueNoteItem::SetContent(const QByteArray* block)
{
    SetOwnedCopy(m_pContent, block);
}

void CIssueNoteItem::CopyFrom(const CIssueNoteItem& other)
{
    // Without this, the setters would be handed the very objects they replace.
    if (&other == this)
        return;
    m_nID = other.m_nID;
    m_nIssueID = other.m_nIssueID;
    SetAuthor(other.m_pAuthor.get());
    m_nNoteSize = other.m_nNoteSize;
    SetContent(other.m_pContent.get());
    m_timeModified = other.m_timeModified;
}
