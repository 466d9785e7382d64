#include "CuttingProxy.h"

#include "LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int PollMilliseconds = 100;

sockaddr_in Loopback(quint16 port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

bool SendAll(int socket, const char* bytes, ssize_t length)
{
    while (length > 0) {
        const ssize_t sent = send(socket, bytes, static_cast<size_t>(length), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes += sent;
        length -= sent;
    }
    return true;
}

} // namespace

CuttingProxy::CuttingProxy(const QString& serverPort) : m_nServerPort(static_cast<quint16>(serverPort.toUInt()))
{
    const LoopbackListener listener = ListenOnLoopback();
    m_nSocket = listener.socket;
    m_nPort = listener.port;
    if (m_nSocket < 0)
        return;
    m_Acceptor = std::thread(&CuttingProxy::AcceptAll, this);
}

CuttingProxy::~CuttingProxy()
{
    if (m_nSocket < 0)
        return;
    m_bStopping = true;
    shutdown(m_nSocket, SHUT_RDWR);
    m_Acceptor.join();
    for (std::thread& connection : m_Connections)
        connection.join();
    close(m_nSocket);
}

void CuttingProxy::CutAt(const QByteArray& marker, Cut cut)
{
    std::lock_guard lock(m_Mutex);
    // A copy of its own: the caller's bytes are let go on the caller's thread, untouched by the proxy's.
    m_Marker = QByteArray(marker.constData(), marker.size());
    m_Cut = cut;
}

bool CuttingProxy::TakeCut(const QByteArray& chunk, Cut& cut)
{
    std::lock_guard lock(m_Mutex);
    if (m_Marker.isEmpty() || !chunk.contains(m_Marker))
        return false;
    m_Marker.clear();
    cut = m_Cut;
    ++m_nCuts;
    return true;
}

void CuttingProxy::AcceptAll()
{
    for (;;) {
        const int client = accept(m_nSocket, nullptr, nullptr);
        if (client < 0)
            return;
        // Joined by the destructor; accept only runs on the test's own connections.
        m_Connections.emplace_back(&CuttingProxy::Pass, this, client);
    }
}

void CuttingProxy::Pass(int client)
{
    const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = Loopback(m_nServerPort);
    if (server < 0 || connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (server >= 0)
            close(server);
        close(client);
        return;
    }
    bool cutAfterAnswer = false;
    bool goneAfterCut = false;
    char buffer[65536];
    while (!m_bStopping) {
        pollfd ends[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
        if (poll(ends, 2, PollMilliseconds) <= 0)
            continue;
        if (ends[0].revents) {
            const ssize_t length = recv(client, buffer, sizeof buffer, 0);
            if (length <= 0)
                break;
            Cut cut = Cut::BeforeStatement;
            if (TakeCut(QByteArray(buffer, length), cut)) {
                if (cut == Cut::BeforeStatement)
                    break;
                cutAfterAnswer = true;
                goneAfterCut = cut == Cut::AfterAnswerThenGone;
            }
            if (!SendAll(server, buffer, length))
                break;
        }
        if (ends[1].revents) {
            const ssize_t length = recv(server, buffer, sizeof buffer, 0);
            // The server answered the statement to cut: the answer goes nowhere.
            if (length <= 0 || cutAfterAnswer || !SendAll(client, buffer, length))
                break;
        }
    }
    // New connections are refused from now on.
    if (goneAfterCut)
        shutdown(m_nSocket, SHUT_RDWR);
    close(server);
    close(client);
}
