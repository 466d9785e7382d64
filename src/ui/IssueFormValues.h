#pragma once

#include <QString>

// What the issue form holds, every text trimmed with TrimFormText.
// The status and importance are the boxes' selection indexes, which are the codes
// (0 when nothing is chosen).
struct IssueFormValues {
    QString title;
    QString product;
    QString component;
    QString version;
    QString platform;
    quint32 status = 0;
    quint32 importance = 0;
    QString milestone;
    QString reporter;
    QString resolver;
    QString confirmer;
    // The ids of the users chosen in the three boxes; 0 for none.
    quint32 reporterId = 0;
    quint32 resolverId = 0;
    quint32 confirmerId = 0;
    QString dependencies;
    QString distribution;

    bool operator==(const IssueFormValues&) const = default;
};

// The message of the first check that values fail before they are stored, in
// the fixed order of the checks; empty when all pass.
QString FirstFailedCheck(const IssueFormValues& values);

// text without the white space at both ends that iswspace classes as such (so
// no-break spaces stay).
QString TrimFormText(const QString& text);
