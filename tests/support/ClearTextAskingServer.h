#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <mutex>
#include <thread>

// While it lives, a port on the loopback address answers every connection as a server
// would that offers no TLS and asks for the clear-text login method (mysql_clear_password),
// also by switching a client that began with another method over to it. It keeps every
// byte a client sent and refuses the login; a client that sent its password in the clear
// has it in Received().
class ClearTextAskingServer {
public:
    ClearTextAskingServer();
    ~ClearTextAskingServer();
    ClearTextAskingServer(const ClearTextAskingServer&) = delete;
    ClearTextAskingServer& operator=(const ClearTextAskingServer&) = delete;

    bool IsListening() const { return m_nSocket >= 0; }
    QString Port() const { return QString::number(m_nPort); }
    int Connections() const { return m_nConnections.load(); }
    QByteArray Received() const;

private:
    void AnswerAll();
    void Answer(int connection);

    int m_nSocket = -1;
    quint16 m_nPort = 0;
    std::atomic<int> m_nConnections{0};
    mutable std::mutex m_Guard;
    QByteArray m_Received;
    std::thread m_Thread;
};
