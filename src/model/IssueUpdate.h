#pragma once

#include <QList>

#include <memory>
#include <optional>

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

// The first text field, in column order, that holds half of a surrogate pair, which the server
// would refuse the whole statement for; none when every text is whole.
std::optional<IssueField> FieldWithHalfCharacter(const CIssueDataItem& item);

// What became of an update that is made only while the row still holds what was shown
// (one that failed is a failed Result).
struct IssueUpdate {
    enum Outcome {
        Stored,
        // Someone else changed the row since it was shown; stored holds it as it is now.
        ChangedByOthers,
        // The row is gone.
        Deleted,
        // Nothing was written although the server said nothing: the row still holds what was
        // shown, yet the update matched nothing.
        NotApplied,
    };

    Outcome outcome = Stored;
    std::unique_ptr<CIssueDataItem> stored;
};
