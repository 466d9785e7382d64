#pragma once

#include "db/DatabaseError.h"

#include <QList>

#include <memory>

class CIssueDataItem;

// The fields of an issue that its row stores, in column order.
enum class IssueField {
    Title,
    Product,
    Component,
    Version,
    Platform,
    Status,
    Importance,
    Milestone,
    Reporter,
    Resolver,
    Confirmer,
    Dependencies,
    Distribution
};

// The stored fields in which two issues differ, in column order; the users are compared by id.
QList<IssueField> DifferingFields(const CIssueDataItem& first, const CIssueDataItem& second);

// Gives to the value of the field in from (a user with its stored id).
void CopyField(IssueField field, const CIssueDataItem& from, CIssueDataItem& to);

// A three-way merge into mine, which the user made of shown while someone else made stored of
// it: each field that only the others changed takes their value, each one only the user changed
// keeps it. The fields both changed, to different values, keep the user's and are returned, in
// column order, to be asked about.
QList<IssueField> MergeOthersChanges(const CIssueDataItem& shown, const CIssueDataItem& stored, CIssueDataItem& mine);

// What became of an update that is made only while the row still holds what was shown.
struct IssueUpdateResult {
    enum Outcome {
        Stored,
        // Someone else changed the row since it was shown; stored holds it as it is now.
        ChangedByOthers,
        // The row is gone.
        Deleted,
        // Nothing was written: no connection, a missing user, a failed statement (error says
        // why), or the issue is not in the list.
        Failed,
    };

    Outcome outcome = Failed;
    std::unique_ptr<CIssueDataItem> stored;
    DatabaseError error;
};
