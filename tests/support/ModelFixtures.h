#pragma once

#include "model/IssueDataList.h"
#include "model/IssueNoteItem.h"
#include "model/IssueUserList.h"

#include <QList>
#include <QString>
#include <QStringList>

// Helpers shared by the data model's tests.
namespace ModelFixtures {

// Stores the user "Ada", reloads users (then holding her) and returns her copy.
CIssueUserItem StoreAuthor(CIssueUserList& users);

// A note of issue issueId by author holding content (which must outlive it), as the window makes one.
CIssueNoteItem NoteOf(quint32 issueId, const CIssueUserItem* author, const QByteArray& content);

// Whether issues stored changed over shown (its Update reported Stored).
bool UpdateStored(CIssueDataList& issues, CIssueDataItem& changed, const CIssueDataItem& shown);

// The ids of the issues held, in their order.
QList<quint32> Ids(const CIssueDataList& issues);

// Whether a column of a row holds exactly the UTF-8 bytes of text (compared by the server, so
// that no read cuts it).
bool StoredIs(const char* table, const char* column, quint32 id, const QString& text);

// The value of expression for row id of table, as text.
QString RowValue(const QString& table, const QString& expression, quint32 id);

// Rows of an update test, columns inTheList and theElementItself: an element
// with the item's id, the element itself passed, and an id that is not loaded.
void AddUpdateTargetRows();
// Rows of a failure test, columns operation and fault: each statement kind
// ("INSERT", "UPDATE", "DELETE") with no connection and rejected by the server.
void AddFailureRows(const QStringList& operations);

} // namespace ModelFixtures
