/*
 * Keeps up to four open connections for reuse in one list that all threads share under a mutex.
 * GiveBack stamps a connection with the time and appends it, Take hands out the last one added
 * that matches, and a background thread closes those left idle. Connections leave the list under
 * the lock but are disconnected after it is released, so a slow server does not hold up other
 * threads.
 */
#include "db/ConnectionCache.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace ConnectionCache {

namespace {

using Clock = std::chrono::steady_clock;

// At most this many are kept: the user-interface thread's and those of the work
// that runs beside it.
constexpr size_t MostKept = 4;

void Disconnect(KeptConnection& kept)
{
    SQLDisconnect(kept.connection.Get());
}

// The kept connections and the thread that closes those idle for too long.
class Cache {
public:
    ~Cache()
    {
        {
            // Set under the lock, so the closer cannot miss it between testing the flag and
            // starting to wait.
            const std::lock_guard lock(m_Mutex);
            m_bStopping = true;
        }
        m_Wake.notify_all();
        if (m_Closer.joinable())
            m_Closer.join();
        CloseAll();
    }

    std::optional<KeptConnection> Take(const QByteArray& fingerprint)
    {
        std::optional<KeptConnection> taken;
        std::vector<KeptConnection> stale;
        {
            const std::lock_guard lock(m_Mutex);
            std::vector<KeptConnection> usable;
            // With A idle 20 s and B 5 s for these settings, and C for others, B is returned, A
            // stays and C is closed; at 30 s A would be closed too.
            for (KeptConnection& kept : m_Kept) {
                const bool fresh = Clock::now() - kept.idleSince < IdleLimit;
                (kept.settingsFingerprint == fingerprint && fresh ? usable : stale).push_back(std::move(kept));
            }
            if (!usable.empty()) {
                taken = std::move(usable.back());
                usable.pop_back();
            }
            m_Kept = std::move(usable);
        }
        for (KeptConnection& kept : stale)
            Disconnect(kept);
        return taken;
    }

    void GiveBack(KeptConnection connection)
    {
        connection.idleSince = Clock::now();
        std::optional<KeptConnection> oldest;
        {
            const std::lock_guard lock(m_Mutex);
            // With four kept, a fifth pushes out the front one, so the list stays at four.
            if (m_Kept.size() >= MostKept) {
                oldest = std::move(m_Kept.front());
                m_Kept.erase(m_Kept.begin());
            }
            m_Kept.push_back(std::move(connection));
            // Started by the first connection given back; the lock keeps two threads from both
            // starting it.
            if (!m_Closer.joinable())
                m_Closer = std::thread(&Cache::CloseIdle, this);
        }
        m_Wake.notify_all();
        if (oldest)
            Disconnect(*oldest);
    }

    void CloseAll()
    {
        std::vector<KeptConnection> all;
        {
            const std::lock_guard lock(m_Mutex);
            all.swap(m_Kept);
        }
        for (KeptConnection& kept : all)
            Disconnect(kept);
    }

    int Size()
    {
        const std::lock_guard lock(m_Mutex);
        return int(m_Kept.size());
    }

private:
    void CloseIdle()
    {
        std::unique_lock lock(m_Mutex);
        while (!m_bStopping) {
            if (m_Kept.empty()) {
                m_Wake.wait(lock);
                continue;
            }
            // The oldest is first.
            const Clock::time_point due = m_Kept.front().idleSince + IdleLimit;
            // After a wait the loop looks at the list afresh, since the front connection may have
            // been taken or closed meanwhile.
            if (Clock::now() < due) {
                m_Wake.wait_until(lock, due);
                continue;
            }
            KeptConnection expired = std::move(m_Kept.front());
            m_Kept.erase(m_Kept.begin());
            // The expired connection is already off the list, so no Take can hand it out
            // meanwhile.
            lock.unlock();
            Disconnect(expired);
            lock.lock();
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    bool m_bStopping = false;
    std::vector<KeptConnection> m_Kept; // oldest first
    std::thread m_Closer;
};

Cache& TheCache()
{
    static Cache cache;
    return cache;
}

} // namespace

std::optional<KeptConnection> Take(const QByteArray& settingsFingerprint)
{
    return TheCache().Take(settingsFingerprint);
}

void GiveBack(KeptConnection connection)
{
    TheCache().GiveBack(std::move(connection));
}

void CloseAll()
{
    TheCache().CloseAll();
}

int Size()
{
    return TheCache().Size();
}

} // namespace ConnectionCache
