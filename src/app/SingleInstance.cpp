/*
 * Passes a request from a later start to the running client over a local socket whose name both
 * derive from the settings file. HandOver has to come first and fail before Listen is called,
 * because Listen may remove an existing socket. In the listening client each connection goes
 * through TakeRequest to ReadRequest, which emits Raised.
 */
#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

constexpr int AnswerMs = 2000;
// What a later start sends: this word, the issue's number and a line end.
constexpr char RequestWord[] = "issue ";
// Ample for a real request: 6 characters, up to 10 digits and the line end make 17.
constexpr qsizetype LongestRequest = 32;

QString SocketName(const QString& settingsFile)
{
    // Made absolute so that a relative and a full path to the file give the same name.
    const QByteArray file = QFileInfo(settingsFile).absoluteFilePath().toUtf8();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // The hash turns a path of any length into 32 hex digits, as socket paths have a tight length
    // limit.
    return QDir(folder).filePath(
        QStringLiteral("quillet-%1.socket")
            .arg(QString::fromLatin1(QCryptographicHash::hash(file, QCryptographicHash::Sha256).toHex().left(32))));
}

} // namespace

CSingleInstance::CSingleInstance(const QString& settingsFile, QObject* parent)
    : QObject(parent), m_strName(SocketName(settingsFile))
{
    // Has to be set before listen() to take effect.
    m_Server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_Server, &QLocalServer::newConnection, this, &CSingleInstance::TakeRequest);
}

bool CSingleInstance::HandOver(quint32 issueId)
{
    QLocalSocket socket;
    socket.connectToServer(m_strName);
    if (!socket.waitForConnected(AnswerMs))
        return false;
    socket.write(RequestWord + QByteArray::number(issueId) + '\n');
    return socket.waitForBytesWritten(AnswerMs);
}

bool CSingleInstance::Listen()
{
    if (m_Server.listen(m_strName))
        return true;
    // Left behind by a client that ended without closing it: nobody answered HandOver.
    QLocalServer::removeServer(m_strName);
    return m_Server.listen(m_strName);
}

void CSingleInstance::TakeRequest()
{
    while (QLocalSocket* socket = m_Server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadRequest(*socket); });
        // The line may have arrived before readyRead was connected, and then no signal would
        // follow.
        ReadRequest(*socket);
    }
}

void CSingleInstance::ReadRequest(QLocalSocket& socket)
{
    // A request can come in pieces; an unfinished one waits for the next readyRead unless it is
    // already too long.
    if (!socket.canReadLine()) {
        if (socket.bytesAvailable() > LongestRequest)
            socket.abort();
        return;
    }
    const QByteArray line = socket.readLine(LongestRequest + 1).trimmed();
    socket.disconnectFromServer();
    if (!line.startsWith(RequestWord))
        return;
    bool number = false;
    // sizeof counts the closing zero, so the number starts at 6: "issue 42" gives 42.
    const quint32 issueId = line.mid(qsizetype(sizeof(RequestWord) - 1)).toUInt(&number);
    emit Raised(number ? issueId : 0);
}
