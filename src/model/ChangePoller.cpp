#include "model/ChangePoller.h"

#include "db/DatabaseConnector.h"
#include "model/ChangeFeed.h"

#include <QMetaObject>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace {

// A poller that cannot reach its server gives up a connection attempt sooner than a user action.
constexpr quint32 LoginTimeoutSeconds = 5;
// How long the end of a watch waits for its thread before leaving it to end alone.
constexpr auto EndWait = std::chrono::milliseconds(500);

} // namespace

// What the poller and its thread share; the thread keeps it alive after the poller is gone.
struct CChangePoller::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    CChangePoller* owner; // null once the poller is gone
    int intervalMs = DefaultIntervalMs;
    bool paused = false;
    bool pollNow = false;
    // What the last polls found, for DeliverPending on the owner's thread.
    bool pendingAnswered = false;
    QList<IssueChange> pendingChanges;
    QString pendingAccount;
    std::mutex ended;
    bool finished = false;
    std::condition_variable endedWake;
};

namespace {

// One poll: connects when needed (the first time also reads where the feed stands),
// reads what is new. False when the server did not answer.
bool Poll(CDatabaseConnector& db, std::optional<ChangeFeed::Position>& position, QString& account,
          QList<IssueChange>& found)
{
    if (!db.IsConnected()) {
        db.m_pfnConnectionFailed = nullptr;
        db.m_nLoginTimeout = LoginTimeoutSeconds;
        // A connection of its own, never one another operation left or will take.
        if (!db.Connect(CDatabaseConnector::Session::Own))
            return false;
        db.DiscardWhenClosed();
        account = ChangeFeed::ReadSessionAccount(db);
        if (!position)
            position = ChangeFeed::ReadStart(db);
    }
    if (!position || !ChangeFeed::ReadChanges(db, *position, found)) {
        db.Close();
        return false;
    }
    return true;
}

} // namespace

CChangePoller::CChangePoller(QObject* parent) : QObject(parent), m_pShared(std::make_shared<Shared>())
{
    m_pShared->owner = this;
}

CChangePoller::~CChangePoller()
{
    {
        const std::lock_guard<std::mutex> lock(m_pShared->mutex);
        m_pShared->owner = nullptr;
    }
    m_pShared->wake.notify_all();
    if (!m_Worker.joinable())
        return;
    std::unique_lock<std::mutex> lock(m_pShared->ended);
    if (m_pShared->endedWake.wait_for(lock, EndWait, [this] { return m_pShared->finished; }))
        m_Worker.join();
    else
        m_Worker.detach();
}

void CChangePoller::Start(int intervalMs)
{
    if (m_Worker.joinable())
        return;
    SetIntervalMs(intervalMs);
    m_Worker = std::thread(&CChangePoller::Watch, m_pShared);
}

void CChangePoller::SetPaused(bool paused)
{
    {
        const std::lock_guard<std::mutex> lock(m_pShared->mutex);
        m_pShared->pollNow = m_pShared->pollNow || (m_pShared->paused && !paused);
        m_pShared->paused = paused;
    }
    m_pShared->wake.notify_all();
}

void CChangePoller::SetIntervalMs(int intervalMs)
{
    {
        const std::lock_guard<std::mutex> lock(m_pShared->mutex);
        m_pShared->intervalMs = std::max(intervalMs, 1);
        m_pShared->pollNow = true;
    }
    m_pShared->wake.notify_all();
}

void CChangePoller::TreatAsOwn(quint32 issueId)
{
    int intervalMs = DefaultIntervalMs;
    {
        const std::lock_guard<std::mutex> lock(m_pShared->mutex);
        intervalMs = m_pShared->intervalMs;
    }
    m_OwnChanges[issueId] = QDeadlineTimer(2 * intervalMs);
}

void CChangePoller::Watch(std::shared_ptr<Shared> shared)
{
    CDatabaseConnector db;
    std::optional<ChangeFeed::Position> position;
    QString account;
    std::chrono::milliseconds wait(0);
    std::unique_lock<std::mutex> lock(shared->mutex);
    while (shared->owner) {
        shared->wake.wait_for(lock, wait, [&] { return !shared->owner || shared->pollNow; });
        if (!shared->owner)
            break;
        if (shared->paused) {
            shared->wake.wait(lock, [&] { return !shared->owner || !shared->paused; });
            continue;
        }
        shared->pollNow = false;
        const std::chrono::milliseconds interval(shared->intervalMs);
        lock.unlock();
        QList<IssueChange> found;
        const bool answered = Poll(db, position, account, found);
        lock.lock();
        wait = answered ? interval : std::min(std::max(wait, interval) * 2, std::chrono::milliseconds(LongestWaitMs));
        if (shared->owner) {
            // Kept under the lock and taken by name on the owner's thread, so that nothing the
            // queued call carries was written outside the lock; the poller cannot be destroyed
            // meanwhile, and its end discards what it did not handle.
            shared->pendingAnswered = answered;
            shared->pendingChanges += found;
            shared->pendingAccount = account;
            QMetaObject::invokeMethod(shared->owner, "DeliverPending", Qt::QueuedConnection);
        }
    }
    lock.unlock();
    db.Close();
    const std::lock_guard<std::mutex> ended(shared->ended);
    shared->finished = true;
    shared->endedWake.notify_all();
}

void CChangePoller::DeliverPending()
{
    bool answered = false;
    QList<IssueChange> found;
    QString account;
    {
        const std::lock_guard<std::mutex> lock(m_pShared->mutex);
        answered = m_pShared->pendingAnswered;
        found.swap(m_pShared->pendingChanges);
        account = m_pShared->pendingAccount;
    }
    TellAnswering(answered);
    if (!found.isEmpty())
        Deliver(found, account);
}

void CChangePoller::Deliver(const QList<IssueChange>& changes, const QString& account)
{
    std::erase_if(m_OwnChanges, [](const auto& own) { return own.second.hasExpired(); });
    QList<IssueChange> others;
    for (const IssueChange& change : changes) {
        if (change.account != account || !m_OwnChanges.contains(change.issueId))
            others.append(change);
    }
    if (!others.isEmpty())
        emit ChangesFound(others);
}

void CChangePoller::TellAnswering(bool answering)
{
    if (answering == m_bAnswering)
        return;
    m_bAnswering = answering;
    emit Answering(answering);
}
