#pragma once

#include "LoopbackListener.h"

#include <QString>

#include <atomic>
#include <chrono>

// While it lives, a port on the loopback address passes every connection on to a
// server's port as a network of the given round trip would: each chunk reaches
// the other end half a round trip after it was sent, and a new connection waits
// one round trip for its handshake. It counts the connections and the round
// trips: each answer of the server that follows a request of the client (the
// handshake counts as one; a request that gets no answer, as the closing one, none).
class DelayingProxy {
public:
    DelayingProxy(const QString& serverPort, std::chrono::microseconds roundTrip);
    ~DelayingProxy();
    DelayingProxy(const DelayingProxy&) = delete;
    DelayingProxy& operator=(const DelayingProxy&) = delete;

    bool IsListening() const { return m_Acceptor.IsListening(); }
    QString Port() const { return QString::number(m_Acceptor.Port()); }

    struct Counts {
        int roundTrips = 0;
        int connections = 0;
    };
    // What was counted since the last call.
    Counts Take();

private:
    void Pass(int client);

    quint16 m_nServerPort = 0;
    std::chrono::microseconds m_RoundTrip;
    std::atomic<int> m_nRoundTrips{0};
    std::atomic<int> m_nConnections{0};
    LoopbackAcceptor m_Acceptor; // last: its threads use the rest
};
