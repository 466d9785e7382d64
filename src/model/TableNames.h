#pragma once

// Every statement receives its table's name as its first %s.
namespace TableName {
inline constexpr char16_t User[] = u"IssueUser";
inline constexpr char16_t Data[] = u"IssueData";
inline constexpr char16_t Note[] = u"IssueNote";
inline constexpr char16_t File[] = u"IssueFile";
// The search index, the character positions it is made from and whether it is complete
// (sql/schema.sql).
inline constexpr char16_t SearchGram[] = u"IssueSearchGram";
inline constexpr char16_t SearchPosition[] = u"IssueSearchPosition";
inline constexpr char16_t SearchState[] = u"IssueSearchState";
// Written by the server's triggers only; the client reads it.
inline constexpr char16_t History[] = u"IssueHistory";
} // namespace TableName
