#pragma once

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

// What became of an update that is made only while the row still holds what was shown
// (one that failed is a failed Result).
struct IssueUpdate {
    enum Outcome {
        Stored,
        // Someone else changed the row since it was shown; stored holds it as it is now.
        ChangedByOthers,
        // The row is gone.
        Deleted,
    };

    Outcome outcome = Stored;
    std::unique_ptr<CIssueDataItem> stored;
};
