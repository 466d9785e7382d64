#pragma once

#include <QtGlobal>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

// A listening socket on a free port of the loopback address, for the test
// servers that stand in for a database: the socket (-1 when none could be had)
// and the port it got.
struct LoopbackListener {
    int socket = -1;
    quint16 port = 0;
};

LoopbackListener ListenOnLoopback();

// A connection to a port of the loopback address; -1 when nothing takes it.
int ConnectToLoopback(quint16 port);

// A listener that hands every connection it takes to serve, each on a thread of
// its own, until Stop: then it takes no more, Stopping tells the threads to end,
// and Stop waits for them. Owners call Stop first in their destructor, so that
// no thread outlives what it uses.
class LoopbackAcceptor {
public:
    explicit LoopbackAcceptor(std::function<void(int client)> serve);
    ~LoopbackAcceptor();
    LoopbackAcceptor(const LoopbackAcceptor&) = delete;
    LoopbackAcceptor& operator=(const LoopbackAcceptor&) = delete;

    bool IsListening() const { return m_Listener.socket >= 0; }
    quint16 Port() const { return m_Listener.port; }
    bool Stopping() const { return m_bStopping.load(); }
    // Takes no further connection (those taken go on), as a server that went down.
    void Refuse();
    void Stop();

private:
    void AcceptAll();

    LoopbackListener m_Listener;
    std::function<void(int client)> m_Serve;
    std::atomic<bool> m_bStopping{false};
    std::vector<std::thread> m_Connections; // written by the accepting thread only, until Stop joined it
    std::thread m_Acceptor;
};
