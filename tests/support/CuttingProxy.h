#pragma once

#include "LoopbackListener.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <mutex>

// While it lives, a port on the loopback address passes every connection on to a
// server's port, and can cut one connection at a statement, as a server that dies
// would: before the statement reaches the server, or after the server answered
// it but before the answer reaches the client (and then, as a server that stays
// down, taking no further connection). It can also end every open connection at
// once, as a server that restarts: new connections are taken again.
class CuttingProxy {
public:
    enum class Cut { BeforeStatement, AfterAnswer, AfterAnswerThenGone };

    explicit CuttingProxy(const QString& serverPort);
    ~CuttingProxy();
    CuttingProxy(const CuttingProxy&) = delete;
    CuttingProxy& operator=(const CuttingProxy&) = delete;

    bool IsListening() const { return m_Acceptor.IsListening(); }
    QString Port() const { return QString::number(m_Acceptor.Port()); }
    // The next statement the client sends that holds marker is cut as given; once.
    void CutAt(const QByteArray& marker, Cut cut);
    int Cuts() const { return m_nCuts.load(); }
    // Ends every connection open now (within the proxy's poll time, 100 ms).
    void CutAll() { ++m_nRestarts; }
    // The connections taken so far.
    int Connections() const { return m_nConnections.load(); }

private:
    void Pass(int client);
    // True when this chunk from the client is the statement to cut (and disarms the cut).
    bool TakeCut(const QByteArray& chunk, Cut& cut);

    quint16 m_nServerPort = 0;
    std::atomic<int> m_nCuts{0};
    std::atomic<int> m_nRestarts{0};
    std::atomic<int> m_nConnections{0};
    std::mutex m_Mutex;
    QByteArray m_Marker;
    Cut m_Cut = Cut::BeforeStatement;
    LoopbackAcceptor m_Acceptor; // last: its threads use the rest
};
