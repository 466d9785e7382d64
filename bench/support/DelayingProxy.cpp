/*
 * Relays bytes between a client and a server on the loopback address, holding each chunk back for
 * half the round trip. Pass serves one connection: it reads from both sockets with poll, queues
 * the chunks in two InFlight queues and delivers them when due. The atomic counters are shared by
 * the connections and emptied by Take.
 */
#include "support/DelayingProxy.h"

#include "LoopbackListener.h"

#include <QByteArray>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int IdlePollMilliseconds = 100;

// The chunks read from one end and not yet passed on, each with when it arrives at the other.
struct InFlight {
    struct Chunk {
        Clock::time_point due;
        QByteArray bytes;
    };
    std::deque<Chunk> chunks;

    // Passes on every chunk that is due; false when the other end is gone.
    bool Deliver(int to, Clock::time_point now)
    {
        // Looking at the front is enough: chunks are queued in order of arrival with the same
        // delay, so their due times never decrease.
        while (!chunks.empty() && chunks.front().due <= now) {
            const QByteArray& bytes = chunks.front().bytes;
            for (qsizetype sent = 0; sent < bytes.size();) {
                // May take only part of the chunk, hence the loop. MSG_NOSIGNAL turns a closed
                // connection into an error result instead of a signal that would end the process.
                const ssize_t part = send(to, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
                if (part <= 0)
                    return false;
                sent += part;
            }
            chunks.pop_front();
        }
        return true;
    }
};

void NoDelay(int socket)
{
    // Otherwise TCP could hold small writes back and add a delay of its own to the simulated one.
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

} // namespace

DelayingProxy::DelayingProxy(const QString& serverPort, std::chrono::microseconds roundTrip)
    : m_nServerPort(static_cast<quint16>(serverPort.toUInt())), m_RoundTrip(roundTrip),
      m_Acceptor([this](int client) { Pass(client); })
{}

DelayingProxy::~DelayingProxy()
{
    m_Acceptor.Stop();
}

DelayingProxy::Counts DelayingProxy::Take()
{
    // Each exchange reads and clears in one step, so no count made meanwhile is lost.
    return {m_nRoundTrips.exchange(0), m_nConnections.exchange(0)};
}

void DelayingProxy::Pass(int client)
{
    ++m_nConnections;
    // The handshake of a connection across the network.
    std::this_thread::sleep_for(m_RoundTrip);
    const int server = ConnectToLoopback(m_nServerPort);
    if (server < 0) {
        // Pass owns the client socket and closes it on this path too.
        close(client);
        return;
    }
    NoDelay(client);
    NoDelay(server);
    const auto oneWay = m_RoundTrip / 2;
    InFlight toServer;
    InFlight toClient;
    // The connection's opening is the request the server's greeting answers.
    bool requested = true;
    char buffer[65536];
    while (!m_Acceptor.Stopping()) {
        const Clock::time_point now = Clock::now();
        if (!toServer.Deliver(server, now) || !toClient.Deliver(client, now))
            break;
        // An idle connection wakes after at most 100 ms to look at Stopping again.
        int wait = IdlePollMilliseconds;
        for (const InFlight* flight : {&toServer, &toClient}) {
            if (!flight->chunks.empty()) {
                // Rounded up so that poll does not return before the chunk is due: 2.3 ms left
                // waits 3 ms, where 2 would cause extra turns.
                const auto left = std::chrono::ceil<std::chrono::milliseconds>(flight->chunks.front().due - now);
                wait = std::min(wait, int(std::max<std::chrono::milliseconds::rep>(left.count(), 0)));
            }
        }
        pollfd ends[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
        if (poll(ends, 2, wait) <= 0)
            continue;
        const Clock::time_point arrived = Clock::now();
        // A hang-up or error also sets revents; recv then reports it with 0 or less.
        if (ends[0].revents) {
            const ssize_t length = recv(client, buffer, sizeof buffer, 0);
            if (length <= 0)
                break;
            requested = true;
            toServer.chunks.push_back({arrived + oneWay, QByteArray(buffer, length)});
        }
        if (ends[1].revents) {
            const ssize_t length = recv(server, buffer, sizeof buffer, 0);
            if (length <= 0)
                break;
            // Only the first chunk after a request counts: a greeting, then one query answered in
            // five chunks, makes two round trips.
            if (requested)
                ++m_nRoundTrips;
            requested = false;
            toClient.chunks.push_back({arrived + oneWay, QByteArray(buffer, length)});
        }
    }
    // What is still under way arrives before the end is passed on.
    std::this_thread::sleep_for(oneWay);
    // With the latest possible time every remaining chunk counts as due.
    toServer.Deliver(server, Clock::time_point::max());
    toClient.Deliver(client, Clock::time_point::max());
    close(server);
    close(client);
}
