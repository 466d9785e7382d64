#pragma once

#include <sql.h>
#include <sqlext.h>

#include <utility>

// Owns one ODBC handle of the given type and frees it when it goes.
template <SQLSMALLINT HandleType>
class OdbcHandle {
public:
    OdbcHandle() = default;
    ~OdbcHandle() { Reset(); }
    OdbcHandle(const OdbcHandle&) = delete;
    OdbcHandle& operator=(const OdbcHandle&) = delete;
    OdbcHandle(OdbcHandle&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
    OdbcHandle& operator=(OdbcHandle&& other) noexcept
    {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, nullptr);
        }
        return *this;
    }

    // Allocates a new handle on the given input handle, releasing any previous one.
    bool Allocate(SQLHANDLE input)
    {
        Reset();
        return SQL_SUCCEEDED(SQLAllocHandle(HandleType, input, &m_handle));
    }

    void Reset()
    {
        if (m_handle != nullptr)
            SQLFreeHandle(HandleType, std::exchange(m_handle, nullptr));
    }

    SQLHANDLE Get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }

private:
    SQLHANDLE m_handle = nullptr;
};

using EnvironmentHandle = OdbcHandle<SQL_HANDLE_ENV>;
using ConnectionHandle = OdbcHandle<SQL_HANDLE_DBC>;
using StatementHandle = OdbcHandle<SQL_HANDLE_STMT>;

// QString stores UTF-16 like SQLWCHAR on this driver manager.
template <class Unit>
inline SQLWCHAR* AsSqlWide(const Unit* text)
{
    static_assert(sizeof(SQLWCHAR) == sizeof(char16_t) && sizeof(Unit) == sizeof(char16_t));
    return reinterpret_cast<SQLWCHAR*>(const_cast<Unit*>(text));
}
