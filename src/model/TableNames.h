#pragma once

// Every statement receives its table's name as its first %s.
namespace TableName {
inline constexpr char16_t User[] = u"IssueUser";
inline constexpr char16_t Data[] = u"IssueData";
inline constexpr char16_t Note[] = u"IssueNote";
inline constexpr char16_t File[] = u"IssueFile";
// Written by the server's triggers only; the client reads it.
inline constexpr char16_t History[] = u"IssueHistory";
} // namespace TableName
