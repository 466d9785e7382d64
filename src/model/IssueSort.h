#pragma once

// The order of the issue list, kept by the server: by one column, up or down, and among equal
// values newest first. The default is the newest first.
struct IssueSort {
    enum class Column { Id, Title, Status, Importance, Assignee, Modified };
    Column column = Column::Id;
    bool ascending = false;

    bool IsNewestFirst() const { return column == Column::Id && !ascending; }
};
