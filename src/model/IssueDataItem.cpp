/*
 * Keeps an issue's three users as copies of its own and copies whole issues field by field.
 * CopyFrom uses the same setters as outside callers, so a role that is empty in the source becomes
 * empty in the target as well.
 */
#include "model/IssueDataItem.h"

#include "model/OwnedCopy.h"

void CIssueDataItem::SetReporter(const CIssueUserItem* user)
{
    SetOwnedCopy(m_pReporter, user);
}

void CIssueDataItem::SetResolver(const CIssueUserItem* user)
{
    SetOwnedCopy(m_pResolver, user);
}

void CIssueDataItem::SetConfirmer(const CIssueUserItem* user)
{
    SetOwnedCopy(m_pConfirmer, user);
}

const CIssueUserItem* CIssueDataItem::GetReporter() const
{
    return OwnedValue(m_pReporter);
}

CIssueUserItem* CIssueDataItem::GetReporter()
{
    return OwnedValue(m_pReporter);
}

const CIssueUserItem* CIssueDataItem::GetResolver() const
{
    return OwnedValue(m_pResolver);
}

CIssueUserItem* CIssueDataItem::GetResolver()
{
    return OwnedValue(m_pResolver);
}

const CIssueUserItem* CIssueDataItem::GetConfirmer() const
{
    return OwnedValue(m_pConfirmer);
}

CIssueUserItem* CIssueDataItem::GetConfirmer()
{
    return OwnedValue(m_pConfirmer);
}

void CIssueDataItem::CopyFrom(const CIssueDataItem& other)
{
    // Without this test each setter would be given a pointer to the very user it is about to
    // replace.
    if (&other == this)
        return;
    // Nothing copies the fields automatically, so a field added to the class is lost in copies
    // until it is listed here.
    m_nID = other.m_nID;
    m_strTitle = other.m_strTitle;
    m_strProduct = other.m_strProduct;
    m_strComponent = other.m_strComponent;
    m_strVersion = other.m_strVersion;
    m_strPlatform = other.m_strPlatform;
    m_nStatus = other.m_nStatus;
    m_nImportance = other.m_nImportance;
    m_strMilestone = other.m_strMilestone;
    SetReporter(other.GetReporter());
    SetResolver(other.GetResolver());
    SetConfirmer(other.GetConfirmer());
    m_strDependencies = other.m_strDependencies;
    m_strBlocks = other.m_strBlocks;
    m_strDistribution = other.m_strDistribution;
    m_timeModified = other.m_timeModified;
    // These ids go along even where a role holds no user, because an update compares the row with
    // them.
    m_storedUserIds = other.m_storedUserIds;
}
