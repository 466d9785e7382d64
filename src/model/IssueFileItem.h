#pragma once

#include "model/IssueContentItem.h"

#include <QString>

// One file attached to an issue, kept whole with its bytes; m_nSize is the
// file's length.
class CIssueFileItem : public CIssueContentItem {
public:
    QString GetFileName() const { return m_strFileName; }
    void SetFileName(const QString& name) { m_strFileName = name; }
    void CopyFrom(const CIssueFileItem& other) { *this = other; }

private:
    QString m_strFileName;
};
