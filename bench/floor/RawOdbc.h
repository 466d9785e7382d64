#pragma once

// The floor of every measurement: plain C++ straight on ODBC, with none of the
// client's classes. It sends the statements it is given through the driver and
// connection string the client uses, reads every column the client reads and
// keeps the rows, as a minimal program of its own would.

#include <sql.h>
#include <sqlext.h>

#include <string>
#include <vector>

namespace RawOdbc {

// One environment and one connection, connected and set up with the session
// statement (none when empty); both released when it goes.
class Connection {
public:
    Connection(const std::u16string& connectionString, const std::string& sessionSetUp);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool IsOpen() const { return m_bOpen; }
    SQLHDBC Handle() const { return m_hDbc; }

private:
    SQLHENV m_hEnv = SQL_NULL_HENV;
    SQLHDBC m_hDbc = SQL_NULL_HDBC;
    bool m_bOpen = false;
};

// One statement handle running one narrow (UTF-8) statement.
class Query {
public:
    Query(SQLHDBC connection, const std::string& statement);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    bool Succeeded() const { return m_bSucceeded; }
    bool Fetch();
    SQLLEN RowCount() const;
    unsigned Number(SQLUSMALLINT column) const;
    std::string Text(SQLUSMALLINT column) const;
    SQL_TIMESTAMP_STRUCT Time(SQLUSMALLINT column) const;
    // A content column selected as bytes: at most size of them.
    std::vector<unsigned char> Content(SQLUSMALLINT column, unsigned size) const;

private:
    friend std::vector<size_t> RunTogether(SQLHDBC connection, const std::string& statements);

    SQLHSTMT m_hStmt = SQL_NULL_HSTMT;
    bool m_bSucceeded = false;
};

// Runs statements sent together in one call (a connection that allows several) and reads
// every column of every row of each result, in order: the rows of each result, or
// nothing when the call failed.
std::vector<size_t> RunTogether(SQLHDBC connection, const std::string& statements);

// Runs statement with bytes as its one parameter, sent with SQLPutData in parts of 1 MiB.
bool ExecuteStreamed(SQLHDBC connection, const std::string& statement, const std::vector<unsigned char>& bytes);

// Hex digits as the client stores them (upper case, high nibble first), by table look-up.
void EncodeHex(const unsigned char* bytes, size_t count, char* digits);
void DecodeHex(const char* digits, size_t count, unsigned char* bytes);

} // namespace RawOdbc
