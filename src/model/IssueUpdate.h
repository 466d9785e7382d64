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

// Gives to the value of the field in from (a user with its stored id).
void CopyField(IssueField field, const CIssueDataItem& from, CIssueDataItem& to);

// A three-way merge into mine, which the user made of shown while someone else made stored of
// it: each field that only the others changed takes their value, each one only the user changed
// keeps it. The fields both changed, to different values, keep the user's and are returned, in
// column order, to be asked about.
QList<IssueField> MergeOthersChanges(const CIssueDataItem& shown, const CIssueDataItem& stored, CIssueDataItem& mine);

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
