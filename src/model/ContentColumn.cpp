/*
 * Copies content bytes from result rows into a CIssueContentItem. ReadLimitedContent handles the
 * rows of a list and records the size of what was withheld; LoadWithheldContent later passes that
 * size as the claim to ReadContentColumn, the reader both share.
 */
#include "model/ContentColumn.h"

#include "db/ProfileStore.h"
#include "db/SqlFormat.h"
#include "model/IssueContentItem.h"
#include "model/OwnedCopy.h"
#include "model/ReadRows.h"
#include "model/Statements.h"

#include <algorithm>

std::optional<QByteArray> ReadContentColumn(CDatabaseRecordset& reader, SQLUSMALLINT column, quint32& size)
{
    const qsizetype claimed = size;
    // Cleared first so that each early return reports 0 bytes.
    size = 0;
    qsizetype stored = 0;
    if (claimed == 0 || !reader.GetLongBinaryLength(column, stored) || stored == 0)
        return std::nullopt;
    // Read straight into the result: the driver's part is the only other copy.
    const qsizetype wanted = stored < 0 ? claimed : std::min(claimed, stored);
    // A negative stored length counts as unknown and the claim is used; claimed 100 and stored 80
    // give 80.
    QByteArray bytes(wanted, Qt::Uninitialized);
    qsizetype done = 0;
    qsizetype filled = 0;
    while (done < wanted && reader.GetLongBinaryPart(column, bytes.data() + done, wanted - done, filled) && filled > 0)
        done += filled;
    if (done == 0)
        return std::nullopt;
    // The parts may stop early, so the uninitialized tail is cut off.
    bytes.truncate(done);
    size = static_cast<quint32>(done);
    return bytes;
}

quint32 ContentReadLimit()
{
    constexpr int DefaultLimit = 1024 * 1024;
    return static_cast<quint32>(
        std::max(0, GetProfileInt(Profile::Section, QStringLiteral("contentlimit"), DefaultLimit)));
}

void ReadLimitedContent(CDatabaseRecordset& reader, SQLUSMALLINT sizeColumn, CIssueContentItem& item)
{
    quint32 stored = 0;
    reader.GetFieldValue(sizeColumn, stored);
    item.m_nWithheldSize = 0;
    // Kept because ReadContentColumn overwrites m_nSize, with 0 when the bytes were left out.
    const quint32 claimed = item.m_nSize;
    item.SetContent(OwnedValue(ReadContentColumn(reader, sizeColumn + 1, item.m_nSize)));
    if (!item.GetContent() && claimed != 0 && stored > ContentReadLimit())
        item.m_nWithheldSize = std::min(claimed, stored);
}

Result<> LoadWithheldContent(CIssueContentItem& item, SqlIdentifier table)
{
    return ReadRows(FormatSQL(Sql::SelectContent, table, item.m_nID), [&](CDatabaseRecordset& reader) {
        // A local copy, so that a read without content leaves the item's sizes alone.
        quint32 size = item.m_nWithheldSize;
        std::optional<QByteArray> content = ReadContentColumn(reader, 1, size);
        if (!content)
            return;
        item.m_nSize = size;
        item.m_nWithheldSize = 0;
        item.SetContent(&*content);
    });
}
