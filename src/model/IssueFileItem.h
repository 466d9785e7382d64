#pragma once

#include "model/IssueUserItem.h"

#include <QByteArray>
#include <QString>

#include <memory>

// One file attached to an issue, kept whole with its bytes.
class CIssueFileItem {
public:
    CIssueFileItem() = default;
    CIssueFileItem(const CIssueFileItem& other) { CopyFrom(other); }
    CIssueFileItem& operator=(const CIssueFileItem& other)
    {
        CopyFrom(other);
        return *this;
    }

    void SetAuthor(const CIssueUserItem* user);
    // Holds a copy of block, or no content for null; m_nFileSize is left as it is.
    void SetContent(const QByteArray* block);
    QString GetFileName() const { return m_strFileName; }
    void CopyFrom(const CIssueFileItem& other);

    quint32 m_nID = 0;
    quint32 m_nIssueID = 0;
    std::unique_ptr<CIssueUserItem> m_pAuthor;
    QString m_strFileName;
    quint32 m_nFileSize = 0;
    qint64 m_timeModified = 0;
    std::unique_ptr<QByteArray> m_pContent;
};
