#include "CuttingProxy.h"

#include "LoopbackListener.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Bounds how long an idle connection takes to notice m_bStopping.
constexpr int PollMilliseconds = 100;

bool SendAll(int socket, const char* bytes, ssize_t length)
{
    while (length > 0) {
        // Without MSG_NOSIGNAL, writing to a connection closed by the other end would raise
        // SIGPIPE and end the test program. A short send is continued with the rest.
        const ssize_t sent = send(socket, bytes, static_cast<size_t>(length), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes += sent;
        length -= sent;
    }
    return true;
}

} // namespace

CuttingProxy::CuttingProxy(const QString& serverPort)
    : m_nServerPort(static_cast<quint16>(serverPort.toUInt())), m_Acceptor([this](int client) { Pass(client); })
{}

CuttingProxy::~CuttingProxy()
{
    m_Acceptor.Stop();
}

void CuttingProxy::CutAt(const QByteArray& marker, Cut cut)
{
    std::lock_guard lock(m_Mutex);
    // A copy of its own: the caller's bytes are let go on the caller's thread, untouched by the proxy's.
    m_Marker = QByteArray(marker.constData(), marker.size());
    m_Cut = cut;
}

// Looks within one received chunk, so the marker has to arrive in one piece. The cut argument is
// set only when the result is true.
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

void CuttingProxy::Pass(int client)
{
    ++m_nConnections;
    const int server = ConnectToLoopback(m_nServerPort);
    if (server < 0) {
        close(client);
        return;
    }
    bool cutAfterAnswer = false;
    bool goneAfterCut = false;
    const int restarts = m_nRestarts.load();
    char buffer[65536];
    while (!m_Acceptor.Stopping() && m_nRestarts.load() == restarts) {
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
        m_Acceptor.Refuse();
    close(server);
    close(client);
}
