#pragma once

#include <QString>

// One field of an issue that someone changed, as the change feed reports it.
struct IssueChange {
    quint32 historyId = 0;
    quint32 issueId = 0;
    QString field;
    QString account;
    qint64 changed = 0;
};
