#pragma once

#include "db/DatabaseError.h"
#include "db/DatabaseRecordset.h"
#include "db/Result.h"
#include "db/SqlFormat.h"

#include <QByteArray>

#include <optional>

class CIssueContentItem;

// The bytes of a content column, selected as bytes (the server decodes the
// stored digit text). size comes in as the row's size column and goes out as the
// number of bytes returned: at most the size claimed, and only as many as the
// column really holds, so a size column that claims more can neither overrun nor
// inflate the buffer. None (size 0) for size 0 and for a NULL or empty column.
std::optional<QByteArray> ReadContentColumn(CDatabaseRecordset& reader, SQLUSMALLINT column, quint32& size);

// The largest content, in bytes, that loading an issue's notes and attachments
// reads ("Settings/contentlimit", default 1 MiB): a larger one stays in the
// database until the user asks for it, so no stored row can fill the memory of
// every client that shows its issue.
quint32 ContentReadLimit();

// Reads the two columns the lists select for a content, its stored size in bytes
// (sizeColumn) and the bytes when within the limit (sizeColumn + 1), into item,
// whose m_nSize holds the row's size column: a content over the limit is left
// out and its size kept in m_nWithheldSize.
void ReadLimitedContent(CDatabaseRecordset& reader, SQLUSMALLINT sizeColumn, CIssueContentItem& item);

// Reads the content that a load withheld from item, whose row is in table, whatever
// its size. Fails without a connection or when the query fails; item is unchanged
// then and when the row is gone.
Result<> LoadWithheldContent(CIssueContentItem& item, SqlIdentifier table);
