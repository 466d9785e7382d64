/*
 * Runs SQL text through bare ODBC handles and converts bytes to and from hex digits. A Connection
 * must be open before its handle goes to a Query, RunTogether or ExecuteStreamed. A Query executes
 * in its constructor; after that each successful Fetch moves to a row whose columns Number, Text,
 * Time and Content read with SQLGetData. Errors surface as false, zero or empty results, never as
 * exceptions carrying the driver's message.
 */
#include "floor/RawOdbc.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

namespace RawOdbc {

namespace {

constexpr char Digits[] = "0123456789ABCDEF";

// Every pair of digit bytes (read as one 16-bit value) -> its byte.
const std::array<unsigned char, 65536>& PairValues()
{
    // Built once, on first use. The key is made by copying two characters into an integer, as
    // DecodeHex does, so the machine's byte order cancels out. "4F" fills its slot with 4 * 16 +
    // 15 = 79; pairs that are not two upper-case digits keep 0.
    static const auto table = [] {
        std::array<unsigned char, 65536> values{};
        for (int high = 0; high < 16; ++high) {
            for (int low = 0; low < 16; ++low) {
                const char pair[2] = {Digits[high], Digits[low]};
                std::uint16_t key = 0;
                std::memcpy(&key, pair, 2);
                values[key] = static_cast<unsigned char>(high * 16 + low);
            }
        }
        return values;
    }();
    return table;
}

} // namespace

Connection::Connection(const std::u16string& connectionString, const std::string& sessionSetUp)
{
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_hEnv);
    // The ODBC version has to be set before a connection handle can be allocated from the
    // environment.
    SQLSetEnvAttr(m_hEnv, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, m_hEnv, &m_hDbc);
    SQLWCHAR completed[256];
    SQLSMALLINT completedLength = 0;
    // A copy, because the driver call takes a pointer to non-const text.
    std::u16string text = connectionString;
    m_bOpen = SQL_SUCCEEDED(SQLDriverConnectW(m_hDbc, nullptr, reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS,
                                              completed, 256, &completedLength, SQL_DRIVER_NOPROMPT));
    if (m_bOpen && !sessionSetUp.empty())
        m_bOpen = Query(m_hDbc, sessionSetUp).Succeeded();
}

Connection::~Connection()
{
    if (m_bOpen)
        SQLDisconnect(m_hDbc);
    // The connection handle goes first: an environment cannot be freed while a connection
    // allocated from it remains.
    SQLFreeHandle(SQL_HANDLE_DBC, m_hDbc);
    SQLFreeHandle(SQL_HANDLE_ENV, m_hEnv);
}

Query::Query(SQLHDBC connection, const std::string& statement)
{
    // Without a handle m_bSucceeded stays false, so Fetch answers false without touching the
    // driver.
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection, &m_hStmt)))
        return;
    m_bSucceeded = SQL_SUCCEEDED(SQLExecDirect(m_hStmt, reinterpret_cast<SQLCHAR*>(const_cast<char*>(statement.data())),
                                               static_cast<SQLINTEGER>(statement.size())));
}

Query::~Query()
{
    if (m_hStmt != SQL_NULL_HSTMT)
        SQLFreeHandle(SQL_HANDLE_STMT, m_hStmt);
}

bool Query::Fetch()
{
    // False both at the end of the rows and on an error; the caller cannot tell them apart.
    return m_bSucceeded && SQL_SUCCEEDED(SQLFetch(m_hStmt));
}

SQLLEN Query::RowCount() const
{
    SQLLEN rows = 0;
    SQLRowCount(m_hStmt, &rows);
    return rows;
}

unsigned Query::Number(SQLUSMALLINT column) const
{
    // Stays 0, the returned value, when the read fails.
    SQLUINTEGER value = 0;
    SQLLEN indicator = 0;
    SQLGetData(m_hStmt, column, SQL_C_ULONG, &value, 0, &indicator);
    return value;
}

std::string Query::Text(SQLUSMALLINT column) const
{
    char buffer[1024];
    SQLLEN indicator = 0;
    if (!SQL_SUCCEEDED(SQLGetData(m_hStmt, column, SQL_C_CHAR, buffer, sizeof buffer, &indicator)) ||
        indicator == SQL_NULL_DATA)
        return std::string();
    // The indicator is the whole value's length, even when the buffer held less. A value of 1500
    // characters therefore returns the first 1023, since the last place holds the terminator.
    return std::string(buffer, indicator < SQLLEN(sizeof buffer) ? size_t(indicator) : sizeof buffer - 1);
}

SQL_TIMESTAMP_STRUCT Query::Time(SQLUSMALLINT column) const
{
    SQL_TIMESTAMP_STRUCT stamp{};
    SQLLEN indicator = 0;
    SQLGetData(m_hStmt, column, SQL_C_TYPE_TIMESTAMP, &stamp, sizeof stamp, &indicator);
    return stamp;
}

std::vector<unsigned char> Query::Content(SQLUSMALLINT column, unsigned size) const
{
    std::vector<unsigned char> bytes(size);
    SQLLEN indicator = 0;
    if (size == 0 ||
        !SQL_SUCCEEDED(SQLGetData(m_hStmt, column, SQL_C_BINARY, bytes.data(), SQLLEN(bytes.size()), &indicator)) ||
        indicator == SQL_NULL_DATA)
        return {};
    // Cuts the vector to what arrived: with size 100, a value of 40 bytes gives 40 and one of 5000
    // gives 100.
    bytes.resize(std::min(size_t(size), size_t(indicator)));
    return bytes;
}

std::vector<size_t> RunTogether(SQLHDBC connection, const std::string& statements)
{
    Query query(connection, statements);
    if (!query.Succeeded())
        return {};
    std::vector<size_t> rows;
    std::vector<unsigned char> cell(1 << 16);
    SQLRETURN more = SQL_SUCCESS;
    while (SQL_SUCCEEDED(more)) {
        SQLSMALLINT columns = 0;
        SQLNumResultCols(query.m_hStmt, &columns);
        size_t count = 0;
        // A statement without a result set has no columns; it is not fetched and adds a 0 to the
        // rows.
        while (columns > 0 && SQL_SUCCEEDED(SQLFetch(query.m_hStmt))) {
            for (SQLUSMALLINT column = 1; column <= SQLUSMALLINT(columns); ++column) {
                SQLLEN indicator = 0;
                // Each call continues where the last one stopped and overwrites the cell. A value
                // of 150,000 bytes takes three calls: 65,536, 65,536 and 18,928, the last
                // returning SQL_SUCCESS.
                while (SQLGetData(query.m_hStmt, column, SQL_C_BINARY, cell.data(), SQLLEN(cell.size()), &indicator) ==
                       SQL_SUCCESS_WITH_INFO) {
                }
            }
            ++count;
        }
        rows.push_back(count);
        // SQL_NO_DATA after the last result ends the loop, as an error does.
        more = SQLMoreResults(query.m_hStmt);
    }
    return rows;
}

bool ExecuteStreamed(SQLHDBC connection, const std::string& statement, const std::vector<unsigned char>& bytes)
{
    SQLHSTMT handle = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection, &handle)))
        return false;
    const std::unique_ptr<void, void (*)(SQLHSTMT)> release(
        handle, [](SQLHSTMT statement) { SQLFreeHandle(SQL_HANDLE_STMT, statement); });
    // Encodes the size as a negative marker for data sent later: 3 bytes give -103. The driver
    // keeps the address of length, so it must live until the execution ends.
    SQLLEN length = SQL_LEN_DATA_AT_EXEC(SQLLEN(bytes.size()));
    SQLRETURN result = SQLBindParameter(handle, 1, SQL_PARAM_INPUT, SQL_C_BINARY, SQL_LONGVARBINARY,
                                        std::max<SQLULEN>(bytes.size(), 1), 0, nullptr, 0, &length);
    if (SQL_SUCCEEDED(result))
        result = SQLExecDirect(handle, reinterpret_cast<SQLCHAR*>(const_cast<char*>(statement.data())),
                               SQLINTEGER(statement.size()));
    // The first SQLParamData asks for the parameter; once its parts are sent, the second one runs
    // the statement and returns the final result, which leaves the loop.
    while (result == SQL_NEED_DATA) {
        SQLPOINTER token = nullptr;
        result = SQLParamData(handle, &token);
        if (result != SQL_NEED_DATA)
            break;
        constexpr size_t Part = 1 << 20;
        size_t sent = 0;
        // The body runs at least once, so empty bytes still send one part of length 0. 2.5 MiB go
        // as 1, 1 and 0.5 MiB.
        do {
            const size_t part = std::min(Part, bytes.size() - sent);
            if (!SQL_SUCCEEDED(SQLPutData(handle, const_cast<unsigned char*>(bytes.data()) + sent, SQLLEN(part))))
                result = SQL_ERROR;
            sent += part;
        } while (sent < bytes.size() && result != SQL_ERROR);
        if (result == SQL_ERROR)
            break;
    }
    return SQL_SUCCEEDED(result);
}

void EncodeHex(const unsigned char* bytes, size_t count, char* digits)
{
    // Writes 2 * count characters and no terminator: 0xA7 becomes 'A' and '7'.
    for (size_t i = 0; i < count; ++i) {
        digits[2 * i] = Digits[bytes[i] >> 4];
        digits[2 * i + 1] = Digits[bytes[i] & 15];
    }
}

void DecodeHex(const char* digits, size_t count, unsigned char* bytes)
{
    const auto& values = PairValues();
    // Here count is the number of bytes produced, so 2 * count digits are read.
    for (size_t i = 0; i < count; ++i) {
        std::uint16_t key = 0;
        std::memcpy(&key, digits + 2 * i, 2);
        bytes[i] = values[key];
    }
}

} // namespace RawOdbc
