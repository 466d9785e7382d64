#pragma once

#include "db/DatabaseConnector.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

// A second connection that holds the issues table of the test database (LOCK
// TABLES ... WRITE), as another client would, so that the client's statements on
// it wait until Release. A statement still waiting after the given limit is
// stopped from a thread of the lock's own, so that a client that waits on the
// user-interface thread fails the test in seconds instead of hanging it.
class TableLock {
public:
    explicit TableLock(std::chrono::seconds limit);
    ~TableLock();
    TableLock(const TableLock&) = delete;
    TableLock& operator=(const TableLock&) = delete;

    // Whether the table is held.
    bool IsHeld() const { return m_bHeld; }
    // Whether a statement beginning with verb ("SELECT", "UPDATE") waits for the table.
    static bool IsWaitedFor(const QString& verb);
    bool Release();

private:
    CDatabaseConnector m_Holder;
    bool m_bHeld = false;
    std::atomic<bool> m_bReleased{false};
    std::thread m_Watchdog;
};
