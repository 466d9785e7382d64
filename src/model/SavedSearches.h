#pragma once

#include "model/IssueDataItem.h"
#include "model/IssueUserList.h"

#include <QJsonObject>
#include <QString>

#include <vector>

// A search the user named and kept: the criteria's values (the texts, the status and importance
// codes, the users by full name), never a statement, so a later client reads them as they are.
struct SavedSearch {
    QString name;
    QJsonObject criteria;

    // The given criteria of criteria (texts not empty, codes not 0, users set).
    static SavedSearch FromCriteria(const QString& name, const CIssueDataItem& criteria);
    // Sets the kept criteria into criteria, the users as found by name in users. False when a
    // user kept is not there (that role stays unset, so the caller can say so).
    bool FillCriteria(CIssueDataItem& criteria, const CIssueUserList& users) const;
};

// The saved searches, in the desktop settings (section "Desktop", entry "savedSearches": one JSON
// text with a format number, read by every later client). Names are unique, kept in the order
// they were first saved.
namespace SavedSearches {
inline const QString Entry = QStringLiteral("savedSearches");
// Those kept; none when the entry is missing or cannot be read.
std::vector<SavedSearch> Read();
// Keeps search, in place of the one of the same name if there is one.
bool Save(const SavedSearch& search);
// Renames the search called name; false when there is none or the new name is taken.
bool Rename(const QString& name, const QString& newName);
bool Remove(const QString& name);
} // namespace SavedSearches
