#pragma once

#include <QString>

// One row of an issue's history: a field that a change gave a new value (the
// column's name, or "created", "deleted", "note", "attachment"), the values
// before and after (empty where there is none), the server's account of whoever
// made it and the server's time.
class CIssueHistoryItem {
public:
    quint32 m_nID = 0;
    quint32 m_nIssueID = 0;
    QString m_strField;
    QString m_strOldValue;
    QString m_strNewValue;
    QString m_strAccount;
    qint64 m_timeChanged = 0;
};
