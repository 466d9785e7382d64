#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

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

    bool IsListening() const { return m_nSocket >= 0; }
    QString Port() const { return QString::number(m_nPort); }
    // The next statement the client sends that holds marker is cut as given; once.
    void CutAt(const QByteArray& marker, Cut cut);
    int Cuts() const { return m_nCuts.load(); }
    // Ends every connection open now (within the proxy's poll time, 100 ms).
    void CutAll() { ++m_nRestarts; }
    // The connections taken so far.
    int Connections() const { return m_nConnections.load(); }

private:
    void AcceptAll();
    void Pass(int client);
    // True when this chunk from the client is the statement to cut (and disarms the cut).
    bool TakeCut(const QByteArray& chunk, Cut& cut);

    int m_nSocket = -1;
    quint16 m_nPort = 0;
    quint16 m_nServerPort = 0;
    std::atomic<bool> m_bStopping{false};
    std::atomic<int> m_nCuts{0};
    std::atomic<int> m_nRestarts{0};
    std::atomic<int> m_nConnections{0};
    std::mutex m_Mutex;
    QByteArray m_Marker;
    Cut m_Cut = Cut::BeforeStatement;
    std::thread m_Acceptor;
    std::vector<std::thread> m_Connections;
};
