#pragma once

#include "model/IssueUpdate.h"

#include <QList>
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
    // The lists the user typed that their fields' patterns refuse (Dependencies, Distribution);
    // a list shown as stored and left as it was is not among them.
    QList<IssueField> malformed;

    bool operator==(const IssueFormValues&) const = default;
};

// What the form says next to a field.
struct FieldNote {
    IssueField field;
    QString text;
};

// A check that the form's values failed: its message and what the field says.
struct FailedCheck {
    QString message;
    FieldNote note;
};

// Every check that values fail before they are stored, in the fixed order of the checks;
// empty when all pass.
QList<FailedCheck> FailedChecks(const IssueFormValues& values);

// text without the white space at both ends that iswspace classes as such (so
// no-break spaces stay).
QString TrimFormText(const QString& text);
