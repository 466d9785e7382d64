#pragma once

#include "db/DatabaseError.h"
#include "db/OdbcHandle.h"
#include "db/ShortText.h"

#include <QByteArray>
#include <QString>

// A forward-only cursor over the result of one query on a connector's connection.
// A NULL column leaves the caller's target as it was.
class CDatabaseRecordset {
public:
    explicit CDatabaseRecordset(SQLHDBC connection);
    ~CDatabaseRecordset();
    CDatabaseRecordset(const CDatabaseRecordset&) = delete;
    CDatabaseRecordset& operator=(const CDatabaseRecordset&) = delete;

    // Runs the query and moves to the first row; a failure leaves the reader closed at end of data.
    bool Open(const QString& query);
    bool IsOpen() const { return m_bOpen; }
    // Why the last Open failed; empty after a success.
    const DatabaseError& LastError() const { return m_LastError; }
    bool IsEOF() const { return m_bEOF; }
    void MoveNext();

    bool GetFieldValue(SQLUSMALLINT column, quint32& value);
    // Short texts, read as UTF-8 (the connection's character set): at most
    // ShortTextLength UTF-16 units are taken, without a half pair at the end.
    bool GetFieldValue(SQLUSMALLINT column, QString& value);
    bool GetFieldValue(SQLUSMALLINT column, SQL_TIMESTAMP_STRUCT& value);
    // Long contents: at most maxLength characters, and never more than the column
    // really holds, so a wrong size column cannot make the buffer huge.
    bool GetLongText(SQLUSMALLINT column, qsizetype maxLength, QString& value);
    // A long column's bytes as stored, without any character conversion (the fast
    // way to read long contents of ASCII digits), in parts: first its length
    // (-1 when the driver does not tell), then up to room bytes at a time from
    // where the last part ended. False for NULL and on failure.
    bool GetLongBinaryLength(SQLUSMALLINT column, qsizetype& length);
    bool GetLongBinaryPart(SQLUSMALLINT column, char* part, qsizetype room, qsizetype& filled);

    // -1 when not open, else the driver's row count (for a SELECT: the rows of the result).
    qint32 GetRowCount();
    void Close();

    // Room for ShortTextLength characters of up to four UTF-8 bytes and a terminator.
    static constexpr qsizetype ShortTextBytes = 4 * ShortTextLength + 1;

private:
    SQLHDBC m_hDbc;
    StatementHandle m_hStmt;
    qint32 m_nRowCount = 0;
    bool m_bEOF = false;
    bool m_bOpen = false;
    DatabaseError m_LastError;
};
