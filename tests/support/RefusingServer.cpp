/*
 * Runs one thread that accepts and closes connections until the destructor shuts the listening
 * socket down.
 */
#include "RefusingServer.h"

#include "LoopbackListener.h"

#include <sys/socket.h>
#include <unistd.h>

RefusingServer::RefusingServer()
{
    const LoopbackListener listener = ListenOnLoopback();
    m_nSocket = listener.socket;
    m_nPort = listener.port;
    if (m_nSocket < 0)
        return;
    m_Thread = std::thread(&RefusingServer::AcceptAll, this);
}

RefusingServer::~RefusingServer()
{
    if (m_nSocket < 0)
        return;
    // Wakes the accept of the thread, which then ends.
    shutdown(m_nSocket, SHUT_RDWR);
    // Closing waits for the join, as a freed descriptor number could be reused while the thread
    // still accepts on it.
    m_Thread.join();
    close(m_nSocket);
}

void RefusingServer::AcceptAll()
{
    for (;;) {
        const int connection = accept(m_nSocket, nullptr, nullptr);
        if (connection < 0)
            return;
        // Counted before closing, so a client that sees its connection end is already in the
        // count.
        ++m_nConnections;
        close(connection);
    }
}
