#include "ClearTextAskingServer.h"

#include "LoopbackListener.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr char ClearTextMethod[] = "mysql_clear_password";
// Long, old flag, connect with database, 4.1 protocol, transactions, secure connection,
// multiple statements and results, login methods: everything but TLS.
constexpr quint32 Capabilities = 0x0001 | 0x0004 | 0x0008 | 0x0200 | 0x2000 | 0x8000 | 0x10000 | 0x20000 | 0x80000;
// A client that says nothing for this long is given up.
constexpr int ReadWaitMs = 3000;

QByteArray Packet(quint8 sequence, const QByteArray& payload)
{
    QByteArray packet;
    const auto length = static_cast<quint32>(payload.size());
    packet.append(static_cast<char>(length & 0xFF));
    packet.append(static_cast<char>((length >> 8) & 0xFF));
    packet.append(static_cast<char>((length >> 16) & 0xFF));
    packet.append(static_cast<char>(sequence));
    return packet + payload;
}

void AppendLittleEndian(QByteArray& bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

QByteArray Greeting()
{
    QByteArray payload;
    payload.append('\x0a');
    payload.append("5.5.5-10.11.0-MariaDB-fake");
    payload.append('\0');
    AppendLittleEndian(payload, 42, 4);
    payload.append("abcdefgh");
    payload.append('\0');
    AppendLittleEndian(payload, Capabilities & 0xFFFF, 2);
    payload.append('\x2d'); // utf8mb4
    AppendLittleEndian(payload, 0x0002, 2);
    AppendLittleEndian(payload, Capabilities >> 16, 2);
    payload.append('\x15');
    payload.append(QByteArray(10, '\0'));
    payload.append("ijklmnopqrst");
    payload.append('\0');
    payload.append(ClearTextMethod);
    payload.append('\0');
    return Packet(0, payload);
}

QByteArray AccessDenied(quint8 sequence)
{
    QByteArray payload;
    payload.append('\xff');
    AppendLittleEndian(payload, 1045, 2);
    payload.append("#28000Access denied");
    return Packet(sequence, payload);
}

// One packet from the client: its sequence number and payload; false when none came.
bool ReadPacket(int connection, quint8& sequence, QByteArray& payload, QByteArray& received)
{
    QByteArray bytes;
    qsizetype wanted = 4;
    while (bytes.size() < wanted) {
        pollfd ready{connection, POLLIN, 0};
        if (poll(&ready, 1, ReadWaitMs) <= 0)
            return false;
        char buffer[4096];
        const ssize_t count = read(connection, buffer, std::min<size_t>(sizeof buffer, size_t(wanted - bytes.size())));
        if (count <= 0)
            return false;
        bytes.append(buffer, count);
        received.append(buffer, count);
        if (bytes.size() == 4)
            wanted = 4 + (static_cast<uchar>(bytes[0]) | static_cast<uchar>(bytes[1]) << 8 |
                          static_cast<uchar>(bytes[2]) << 16);
    }
    sequence = static_cast<quint8>(bytes[3]);
    payload = bytes.mid(4);
    return true;
}

void Send(int connection, const QByteArray& bytes)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t count = write(connection, bytes.constData() + sent, size_t(bytes.size() - sent));
        if (count <= 0)
            return;
        sent += count;
    }
}

} // namespace

ClearTextAskingServer::ClearTextAskingServer()
{
    const LoopbackListener listener = ListenOnLoopback();
    m_nSocket = listener.socket;
    m_nPort = listener.port;
    if (m_nSocket >= 0)
        m_Thread = std::thread(&ClearTextAskingServer::AnswerAll, this);
}

ClearTextAskingServer::~ClearTextAskingServer()
{
    if (m_nSocket < 0)
        return;
    // Wakes the accept of the thread, which then ends.
    shutdown(m_nSocket, SHUT_RDWR);
    m_Thread.join();
    close(m_nSocket);
}

QByteArray ClearTextAskingServer::Received() const
{
    const std::lock_guard<std::mutex> lock(m_Guard);
    return m_Received;
}

void ClearTextAskingServer::AnswerAll()
{
    for (;;) {
        const int connection = accept(m_nSocket, nullptr, nullptr);
        if (connection < 0)
            return;
        ++m_nConnections;
        Answer(connection);
        close(connection);
    }
}

void ClearTextAskingServer::Answer(int connection)
{
    QByteArray received;
    Send(connection, Greeting());
    quint8 sequence = 0;
    QByteArray response;
    if (ReadPacket(connection, sequence, response, received)) {
        // A client that began with another method is asked to switch to the clear-text one.
        if (!response.contains(ClearTextMethod)) {
            QByteArray request("\xfe");
            request.append(ClearTextMethod);
            request.append('\0');
            request.append("abcdefghijklmnopqrst");
            request.append('\0');
            Send(connection, Packet(static_cast<quint8>(sequence + 1), request));
            ReadPacket(connection, sequence, response, received);
        }
        Send(connection, AccessDenied(static_cast<quint8>(sequence + 1)));
    }
    const std::lock_guard<std::mutex> lock(m_Guard);
    m_Received += received;
}
