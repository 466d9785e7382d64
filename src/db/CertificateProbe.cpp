#include "db/CertificateProbe.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslSocket>

namespace {

// The client's capabilities in its request to switch to TLS: long password, 4.1 protocol, TLS,
// secure connection, login methods.
constexpr quint32 TlsRequestCapabilities = 0x0001 | 0x0200 | 0x0800 | 0x8000 | 0x80000;
constexpr quint32 ServerOffersTls = 0x0800;
constexpr int HeaderSize = 4;

// Reads until the buffer holds count bytes or the deadline passed.
bool ReadAtLeast(QSslSocket& socket, QByteArray& buffer, qsizetype count, const QDeadlineTimer& deadline)
{
    while (buffer.size() < count) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
        buffer += socket.readAll();
    }
    return true;
}

// The capability flags of the server's greeting; 0 when it is none (an error packet, say).
quint32 GreetingCapabilities(const QByteArray& payload)
{
    if (payload.isEmpty() || payload.at(0) != '\x0a')
        return 0;
    const qsizetype versionEnd = payload.indexOf('\0', 1);
    // Version, connection id (4), first scramble part (8), filler (1), then the flags' low half.
    const qsizetype flags = versionEnd + 1 + 4 + 8 + 1;
    if (versionEnd < 0 || payload.size() < flags + 2)
        return 0;
    return static_cast<uchar>(payload.at(flags)) | static_cast<quint32>(static_cast<uchar>(payload.at(flags + 1))) << 8;
}

QByteArray TlsRequest()
{
    QByteArray packet;
    packet.append('\x20').append('\0').append('\0').append('\x01'); // 32 bytes, sequence 1
    for (int shift = 0; shift < 32; shift += 8)
        packet.append(static_cast<char>((TlsRequestCapabilities >> shift) & 0xFF));
    packet.append('\0').append('\0').append('\0').append('\x01'); // largest packet: 16 MiB
    packet.append('\x2d');                                        // utf8mb4
    packet.append(QByteArray(23, '\0'));
    return packet;
}

} // namespace

QString ProbeServerCertificate(const QString& host, const QString& port, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QSslSocket socket;
    socket.connectToHost(host, port.toUShort());
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return QString();
    QByteArray greeting;
    if (!ReadAtLeast(socket, greeting, HeaderSize, deadline))
        return QString();
    const qsizetype length =
        static_cast<uchar>(greeting[0]) | static_cast<uchar>(greeting[1]) << 8 | static_cast<uchar>(greeting[2]) << 16;
    if (!ReadAtLeast(socket, greeting, HeaderSize + length, deadline) ||
        !(GreetingCapabilities(greeting.mid(HeaderSize, length)) & ServerOffersTls))
        return QString();
    socket.write(TlsRequest());
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return QString();
    // Any certificate is taken: only its fingerprint is wanted, and nothing else is sent.
    socket.setPeerVerifyMode(QSslSocket::QueryPeer);
    socket.startClientEncryption();
    if (!socket.waitForEncrypted(int(deadline.remainingTime())))
        return QString();
    const QString fingerprint =
        QString::fromLatin1(socket.peerCertificate().digest(QCryptographicHash::Sha1).toHex(':').toUpper());
    socket.abort();
    return fingerprint;
}

bool IsCertificateFingerprint(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^([0-9A-F]{2}:){19}[0-9A-F]{2}$"));
    return form.match(text).hasMatch();
}
