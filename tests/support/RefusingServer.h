#pragma once

#include <QString>

#include <atomic>
#include <thread>

// While it lives, a port on the loopback address accepts every connection and
// closes it at once, as a server that is going down would: each attempt fails
// quickly and is counted.
class RefusingServer {
public:
    RefusingServer();
    ~RefusingServer();
    RefusingServer(const RefusingServer&) = delete;
    RefusingServer& operator=(const RefusingServer&) = delete;

    bool IsListening() const { return m_nSocket >= 0; }
    QString Port() const { return QString::number(m_nPort); }
    int Connections() const { return m_nConnections.load(); }

private:
    void AcceptAll();

    int m_nSocket = -1;
    quint16 m_nPort = 0;
    std::atomic<int> m_nConnections{0};
    std::thread m_Thread;
};
