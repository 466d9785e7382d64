/*
 * Holds a table lock on one connection while a watchdog thread looks for statements stuck behind
 * it. The watchdog and IsWaitedFor ask the server's process list over connections of their own,
 * since the holder's session is busy with the lock. Release, or the destructor, sets the flag that
 * ends the watchdog's wait.
 */
#include "TableLock.h"

#include "TestDatabase.h"

namespace {

QString WaitingStatements(const QString& what, const QString& verb)
{
    return QStringLiteral("SELECT %1 FROM information_schema.PROCESSLIST WHERE `DB` = '%2' AND "
                          "`STATE` = 'Waiting for table metadata lock' AND `INFO` LIKE '%3 %IssueData%'")
        .arg(what, TestDatabase::Name(), verb);
}

} // namespace

TableLock::TableLock(std::chrono::seconds limit)
{
    m_bHeld = m_Holder.Connect() && m_Holder.ExecuteSQL(QStringLiteral("LOCK TABLES `IssueData` WRITE;"));
    // Its session holds the lock: no later operation gets it.
    m_Holder.DiscardWhenClosed();
    m_Watchdog = std::thread([this, limit] {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!m_bReleased && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (m_bReleased)
            return;
        // Every statement waiting for the table, the client's, ends with an error.
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QString id =
                TestDatabase::QueryValue(WaitingStatements(QStringLiteral("MIN(`ID`)"), QStringLiteral("%")));
            // KILL QUERY ends the statement but keeps its connection. The next round takes the
            // lowest id still waiting, until none is left.
            if (id.isEmpty() || !TestDatabase::Execute(QStringLiteral("KILL QUERY %1;").arg(id)))
                return;
        }
    });
}

TableLock::~TableLock()
{
    // The join is required: destroying a std::thread that is still joinable ends the process.
    m_bReleased = true;
    m_Watchdog.join();
}

bool TableLock::IsWaitedFor(const QString& verb)
{
    // Exactly one waiting statement counts; with two the answer is false.
    return TestDatabase::QueryValue(WaitingStatements(QStringLiteral("COUNT(*)"), verb)) == u"1";
}

bool TableLock::Release()
{
    // Set before the unlock, so that a watchdog still in its wait kills nothing once the table is
    // free.
    m_bReleased = true;
    return m_Holder.ExecuteSQL(QStringLiteral("UNLOCK TABLES;"));
}
