#pragma once

#include "db/SqlFormat.h"

// Every statement receives its table's name as its first %s.
namespace TableName {
inline constexpr SqlIdentifier User{u"IssueUser"};
inline constexpr SqlIdentifier Data{u"IssueData"};
inline constexpr SqlIdentifier Note{u"IssueNote"};
inline constexpr SqlIdentifier File{u"IssueFile"};
// The search index, the character positions it is made from and whether it is complete
// (sql/schema.sql).
inline constexpr SqlIdentifier SearchGram{u"IssueSearchGram"};
inline constexpr SqlIdentifier SearchPosition{u"IssueSearchPosition"};
inline constexpr SqlIdentifier SearchState{u"IssueSearchState"};
// Written by the server's triggers only; the client reads it.
inline constexpr SqlIdentifier History{u"IssueHistory"};
} // namespace TableName
