/*
 * Opens sockets on the IPv4 loopback address and runs an accepting thread that starts one more
 * thread per connection. Stop undoes this in a fixed order: it wakes the accept, joins the
 * accepting thread, joins the connection threads and closes the listening socket last.
 */
#include "LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

sockaddr_in Loopback(quint16 port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

} // namespace

LoopbackListener ListenOnLoopback()
{
    const int listening = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the system pick a free one, which getsockname then writes back into address.
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    if (listening < 0 || bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listening, 16) != 0 || getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (listening >= 0)
            close(listening);
        return {};
    }
    return {listening, ntohs(address.sin_port)};
}

int ConnectToLoopback(quint16 port)
{
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = Loopback(port);
    if (connection >= 0 && connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return connection;
    if (connection >= 0)
        close(connection);
    return -1;
}

LoopbackAcceptor::LoopbackAcceptor(std::function<void(int client)> serve)
    : m_Listener(ListenOnLoopback()), m_Serve(std::move(serve))
{
    if (IsListening())
        m_Acceptor = std::thread(&LoopbackAcceptor::AcceptAll, this);
}

LoopbackAcceptor::~LoopbackAcceptor()
{
    Stop();
}

void LoopbackAcceptor::Refuse()
{
    // Shut down but not closed: the accepting thread may still use the descriptor, whose number
    // must not go to another file yet.
    shutdown(m_Listener.socket, SHUT_RDWR);
}

void LoopbackAcceptor::Stop()
{
    // The exchange lets one caller through, so the destructor may follow an explicit Stop.
    if (!IsListening() || m_bStopping.exchange(true))
        return;
    // Wakes the accept, which then ends.
    Refuse();
    // Joined first, as this thread may append to m_Connections until it ends.
    m_Acceptor.join();
    for (std::thread& connection : m_Connections)
        connection.join();
    close(m_Listener.socket);
}

void LoopbackAcceptor::AcceptAll()
{
    for (;;) {
        const int client = accept(m_Listener.socket, nullptr, nullptr);
        if (client < 0)
            return;
        // The client socket is not closed here; that is left to m_Serve.
        m_Connections.emplace_back(m_Serve, client);
    }
}
