#include "RefusingServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

RefusingServer::RefusingServer()
{
    m_nSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_nSocket < 0 || bind(m_nSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(m_nSocket, 16) != 0 || getsockname(m_nSocket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (m_nSocket >= 0)
            close(m_nSocket);
        m_nSocket = -1;
        return;
    }
    m_nPort = ntohs(address.sin_port);
    m_Thread = std::thread(&RefusingServer::AcceptAll, this);
}

RefusingServer::~RefusingServer()
{
    if (m_nSocket < 0)
        return;
    // Wakes the accept of the thread, which then ends.
    shutdown(m_nSocket, SHUT_RDWR);
    m_Thread.join();
    close(m_nSocket);
}

void RefusingServer::AcceptAll()
{
    for (;;) {
        const int connection = accept(m_nSocket, nullptr, nullptr);
        if (connection < 0)
            return;
        ++m_nConnections;
        close(connection);
    }
}
