#pragma once

#include "model/IssueChange.h"

#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <thread>

// Watches the issues' history for the changes of others. On a thread and a
// connection of its own it asks, every interval, for the history rows after
// the last one seen (an empty answer when nothing changed); while the server
// does not answer it asks less and less often (up to LongestWaitMs), and while
// paused not at all. What it finds arrives on the thread that made it.
class CChangePoller : public QObject {
    Q_OBJECT

public:
    static constexpr int DefaultIntervalMs = 5000;
    static constexpr int LongestWaitMs = 60000;

    explicit CChangePoller(QObject* parent = nullptr);
    // Ends the watch; a poll still waiting for a server that does not answer is left to end alone.
    ~CChangePoller() override;

    // Starts watching from the newest history row there is now; once only.
    void Start(int intervalMs = DefaultIntervalMs);
    // A paused watch sends nothing; resumed, it asks at once.
    void SetPaused(bool paused);
    // Polls at once, then every intervalMs.
    void SetIntervalMs(int intervalMs);
    // Whether the server answered the last poll.
    bool IsAnswering() const { return m_bAnswering; }
    // This client's own changes of issueId, made now, are not reported: the rows of
    // its account for that issue in the next two intervals.
    void TreatAsOwn(quint32 issueId);

signals:
    void ChangesFound(const QList<IssueChange>& changes);
    // The server answered the first poll, or stopped or started again answering.
    void Answering(bool answering);

private:
    struct Shared;
    static void Watch(std::shared_ptr<Shared> shared);
    // Hands on what the polls found since the last call (called by name from the watch).
    Q_INVOKABLE void DeliverPending();
    void Deliver(const QList<IssueChange>& changes, const QString& account);
    void TellAnswering(bool answering);

    std::shared_ptr<Shared> m_pShared;
    std::thread m_Worker;
    std::map<quint32, QDeadlineTimer> m_OwnChanges;
    bool m_bAnswering = false;
};
