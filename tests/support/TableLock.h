#pragma once

#include "db/DatabaseConnector.h"

#include <QString>

// A second connection that holds the issues table of the test database (LOCK
// TABLES ... WRITE), as another client would, so that the client's statements on
// it wait until Release.
class TableLock {
public:
    TableLock();
    // Whether the table is held.
    bool IsHeld() const { return m_bHeld; }
    // Whether a statement beginning with verb ("SELECT", "UPDATE") waits for the table.
    bool IsWaitedFor(const QString& verb) const;
    bool Release();

private:
    CDatabaseConnector m_Holder;
    bool m_bHeld = false;
};
