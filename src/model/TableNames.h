#pragma once

#include "db/SqlFormat.h"

// Every statement receives its table's name as its first %s.
namespace TableName {
inline constexpr SqlIdentifier User{u"IssueUser"};
inline constexpr SqlIdentifier Data{u"IssueData"};
inline constexpr SqlIdentifier Note{u"IssueNote"};
inline constexpr SqlIdentifier File{u"IssueFile"};
} // namespace TableName
