/*
 * Runs one query on a borrowed connection and hands out its rows one cell at a time. Open executes
 * the statement and already fetches the first row, so a caller loops while IsEOF is false, reads
 * cells and then calls MoveNext. The getters share the one statement handle and read the row it
 * stands on; a NULL or a failed read returns false and leaves the caller's value alone. The long
 * reads rely on SQLGetData continuing where the last call for the same column stopped.
 */
#include "db/DatabaseRecordset.h"

#include "db/StatementCancel.h"
#include "db/StoredText.h"

#include <algorithm>

namespace {

// A text cut at a unit count may end in the first half of a surrogate pair,
// which the driver passes on; the half character is not kept.
void DropSplitPair(QString& text)
{
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
}

} // namespace

// The connection is borrowed: it is not freed here and must outlive the statement allocated on it.
CDatabaseRecordset::CDatabaseRecordset(SQLHDBC connection) : m_hDbc(connection) {}

CDatabaseRecordset::~CDatabaseRecordset()
{
    Close();
}

bool CDatabaseRecordset::Open(const QString& query)
{
    m_nRowCount = 0;
    // Allocate frees the previous statement first, so opening again drops the old cursor.
    const bool allocated = m_hStmt.Allocate(m_hDbc);
    bool executed = false;
    SQLRETURN fetched = SQL_ERROR;
    {
        const RunningStatement running(allocated ? m_hStmt.Get() : SQL_NULL_HSTMT);
        executed = allocated && running.MayRun() &&
                   SQL_SUCCEEDED(SQLExecDirectW(m_hStmt.Get(), AsSqlWide(query.utf16()), SQL_NTS));
        // The first fetch stays inside the scope of running, so it is covered by it like the
        // execution.
        if (executed)
            fetched = SQLFetch(m_hStmt.Get());
    }
    // A cancel from another thread has returned by now (the driver's may still use the statement
    // after it woke this thread): only then is the statement read or freed.
    if (!executed) {
        // The diagnostic is copied before Reset frees the statement that holds it. When the
        // allocation failed there is no statement, and the connection carries the record instead.
        m_LastError = allocated ? DatabaseError::FromHandle(SQL_HANDLE_STMT, m_hStmt.Get())
                                : DatabaseError::FromHandle(SQL_HANDLE_DBC, m_hDbc);
        m_hStmt.Reset();
        m_bOpen = false;
        m_bEOF = true;
        return false;
    }
    SQLLEN rows = 0;
    SQLRowCount(m_hStmt.Get(), &rows);
    m_nRowCount = static_cast<qint32>(rows);
    m_LastError = DatabaseError();
    m_bOpen = true;
    // A query without rows still opens successfully: its first fetch gives SQL_NO_DATA, which is
    // not a success code, so the reader starts at end of data.
    m_bEOF = !SQL_SUCCEEDED(fetched) || m_nRowCount == 0;
    return true;
}

void CDatabaseRecordset::MoveNext()
{
    if (!m_bOpen) {
        m_bEOF = true;
        return;
    }
    m_bEOF = !SQL_SUCCEEDED(SQLFetchScroll(m_hStmt.Get(), SQL_FETCH_NEXT, 0));
}

bool CDatabaseRecordset::GetFieldValue(SQLUSMALLINT column, quint32& value)
{
    SQLUINTEGER number = 0;
    SQLLEN indicator = 0;
    // The driver ignores the buffer length for fixed-size types, hence the 0. The number lands in
    // a local so that value changes only after a successful read.
    if (!SQL_SUCCEEDED(SQLGetData(m_hStmt.Get(), column, SQL_C_ULONG, &number, 0, &indicator)) ||
        indicator == SQL_NULL_DATA)
        return false;
    value = number;
    return true;
}

bool CDatabaseRecordset::GetFieldValue(SQLUSMALLINT column, QString& value)
{
    // Narrow reads take the driver's UTF-8 as it is; a wide read would convert every cell.
    char text[ShortTextBytes];
    SQLLEN indicator = 0;
    const SQLRETURN result = SQLGetData(m_hStmt.Get(), column, SQL_C_CHAR, text, sizeof text, &indicator);
    if (!SQL_SUCCEEDED(result) || indicator == SQL_NULL_DATA)
        return false;
    // The indicator gives the full byte length even when the text was cut, so it is limited to
    // what the buffer holds beside the terminator. SQL_NO_TOTAL is negative and must be handled
    // before the minimum.
    const qsizetype length =
        indicator == SQL_NO_TOTAL ? ShortTextBytes - 1 : std::min<qsizetype>(indicator, ShortTextBytes - 1);
    QString decoded = TextFromUtf8(text, length);
    // The buffer allows four bytes per character, so plain ASCII can decode to four times
    // ShortTextLength units and still needs this cut.
    if (decoded.size() > ShortTextLength)
        decoded.truncate(ShortTextLength);
    DropSplitPair(decoded);
    value = std::move(decoded);
    return true;
}

bool CDatabaseRecordset::GetFieldValue(SQLUSMALLINT column, SQL_TIMESTAMP_STRUCT& value)
{
    SQL_TIMESTAMP_STRUCT stamp{};
    SQLLEN indicator = 0;
    if (!SQL_SUCCEEDED(SQLGetData(m_hStmt.Get(), column, SQL_C_TYPE_TIMESTAMP, &stamp, sizeof stamp, &indicator)) ||
        indicator == SQL_NULL_DATA)
        return false;
    value = stamp;
    return true;
}

bool CDatabaseRecordset::GetLongText(SQLUSMALLINT column, qsizetype maxLength, QString& value)
{
    // The first part goes into a small buffer; it tells how long the whole text is.
    char16_t head[ShortTextLength + 1];
    const qsizetype headLength = std::min(maxLength, ShortTextLength);
    SQLLEN indicator = 0;
    const SQLRETURN result = SQLGetData(m_hStmt.Get(), column, SQL_C_WCHAR, head,
                                        static_cast<SQLLEN>((headLength + 1) * sizeof(char16_t)), &indicator);
    if (!SQL_SUCCEEDED(result) || indicator == SQL_NULL_DATA)
        return false;
    // The indicator counts bytes, and on the first call it covers the whole text. If
    // ShortTextLength were 100, a text of 250 units with maxLength 1000 would give indicator 500,
    // available 250, firstPart 100 and wanted 250, leaving 150 units for the loop.
    const qsizetype available = indicator == SQL_NO_TOTAL ? maxLength : indicator / qsizetype(sizeof(char16_t));
    const qsizetype firstPart = std::min({available, headLength});
    const qsizetype wanted = std::min(available, maxLength);
    if (wanted <= firstPart || result == SQL_SUCCESS) {
        value = QString(reinterpret_cast<const QChar*>(head), firstPart);
        DropSplitPair(value);
        return true;
    }

    // The rest is read straight behind it; QString keeps room for the driver's terminator.
    QString text(wanted, Qt::Uninitialized);
    std::copy(head, head + firstPart, text.data());
    qsizetype filled = firstPart;
    while (filled < wanted) {
        SQLLEN partIndicator = 0;
        const SQLRETURN partResult =
            SQLGetData(m_hStmt.Get(), column, SQL_C_WCHAR, text.data() + filled,
                       static_cast<SQLLEN>((wanted - filled + 1) * sizeof(char16_t)), &partIndicator);
        if (!SQL_SUCCEEDED(partResult) || partIndicator == SQL_NULL_DATA)
            break;
        const qsizetype room = wanted - filled;
        // Each indicator counts what was left before that call, not what was copied, so it is
        // limited to the room.
        filled += partIndicator == SQL_NO_TOTAL ? room : std::min(room, partIndicator / qsizetype(sizeof(char16_t)));
        if (partResult == SQL_SUCCESS)
            break;
    }
    // The string was sized for wanted without being initialized; this drops the units no read has
    // filled.
    text.truncate(filled);
    DropSplitPair(text);
    value = std::move(text);
    return true;
}

bool CDatabaseRecordset::GetLongBinaryLength(SQLUSMALLINT column, qsizetype& length)
{
    // A read into no room tells the whole length without taking anything.
    char probe = 0;
    SQLLEN indicator = 0;
    const SQLRETURN result = SQLGetData(m_hStmt.Get(), column, SQL_C_BINARY, &probe, 0, &indicator);
    if (!SQL_SUCCEEDED(result) || indicator == SQL_NULL_DATA)
        return false;
    // Plain success means nothing had to be cut although there was no room, so the value is empty.
    length = result == SQL_SUCCESS ? 0 : indicator == SQL_NO_TOTAL ? -1 : qsizetype(indicator);
    return true;
}

bool CDatabaseRecordset::GetLongBinaryPart(SQLUSMALLINT column, char* part, qsizetype room, qsizetype& filled)
{
    SQLLEN indicator = 0;
    const SQLRETURN result = SQLGetData(m_hStmt.Get(), column, SQL_C_BINARY, part, SQLLEN(room), &indicator);
    if (!SQL_SUCCEEDED(result) || indicator == SQL_NULL_DATA)
        return false;
    // Binary data gets no terminator, so the whole room is used. Ten bytes read with room 4 report
    // 10, 6 and 2 and fill 4, 4 and 2; a further call gets SQL_NO_DATA and returns false.
    filled = indicator == SQL_NO_TOTAL ? room : std::min<qsizetype>(room, indicator);
    return true;
}

qint32 CDatabaseRecordset::GetRowCount()
{
    if (!m_bOpen)
        return -1;
    SQLLEN rows = 0;
    SQLRowCount(m_hStmt.Get(), &rows);
    return static_cast<qint32>(rows);
}

void CDatabaseRecordset::Close()
{
    // After a failed Open the reader is not open, so its end-of-data flag stays set here.
    if (m_bOpen) {
        m_hStmt.Reset();
        m_bOpen = false;
        m_bEOF = false;
    }
}
