/*
 * The setters keep copies in the item's own optionals, so what the caller passed may change or go
 * away afterwards without affecting the item.
 */
#include "model/IssueContentItem.h"

#include "model/OwnedCopy.h"

void CIssueContentItem::SetAuthor(const CIssueUserItem* user)
{
    SetOwnedCopy(m_pAuthor, user);
}

const CIssueUserItem* CIssueContentItem::GetAuthor() const
{
    return OwnedValue(m_pAuthor);
}

CIssueUserItem* CIssueContentItem::GetAuthor()
{
    return OwnedValue(m_pAuthor);
}

void CIssueContentItem::SetContent(const QByteArray* block)
{
    SetOwnedCopy(m_pContent, block);
}

const QByteArray* CIssueContentItem::GetContent() const
{
    return OwnedValue(m_pContent);
}
