#include "HandOver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

namespace HandOver {

namespace {
constexpr int kRetryPauseMs = 50;
constexpr char kTaken = '1';
constexpr char kNotTaken = '0';
} // namespace

bool send(const QString &socketPath, const QString &file, int connectMs)
{
    const QByteArray path = QFile::encodeName(file);
    if (path.isEmpty() || path.size() > kMaxPathBytes || path.contains('\0'))
        return false;
    QLocalSocket socket;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        socket.connectToServer(socketPath);
        if (socket.waitForConnected(kReceiveTimeoutMs))
            break;
        // The running copy opens its socket just after its window shows.
        if (waited.elapsed() >= connectMs)
            return false;
        QThread::msleep(kRetryPauseMs);
    }
    socket.write(path + '\0');
    if (!socket.waitForBytesWritten(kReceiveTimeoutMs))
        return false;
    while (socket.bytesAvailable() == 0) {
        if (!socket.waitForReadyRead(kReceiveTimeoutMs))
            return false;
    }
    char answer = kNotTaken;
    return socket.getChar(&answer) && answer == kTaken;
}

Server::Server(const QString &socketPath, Accept accept, QObject *parent)
    : QObject(parent), m_server(new QLocalServer(this)), m_accept(std::move(accept))
{
    // Only the lock's holder listens, so a socket left here is one of a copy that died.
    QLocalServer::removeServer(socketPath);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &Server::takeConnection);
    m_server->listen(socketPath);
}

Server::~Server() = default;

bool Server::isListening() const
{
    return m_server->isListening();
}

void Server::takeConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        // A sender that never finishes is cut off.
        QTimer::singleShot(kReceiveTimeoutMs, socket, [socket] { socket->abort(); });
        socket->setProperty("received", QByteArray());
        readFrom(socket);
    }
}

void Server::readFrom(QLocalSocket *socket)
{
    QByteArray received = socket->property("received").toByteArray();
    received += socket->read(kMaxPathBytes + 1 - received.size());
    const qsizetype end = received.indexOf('\0');
    if (end < 0) {
        if (received.size() > kMaxPathBytes)
            socket->abort(); // overlong
        else
            socket->setProperty("received", received);
        return;
    }
    const QString path = QFile::decodeName(received.left(end));
    const bool taken = end + 1 == received.size() && QDir::isAbsolutePath(path) && m_accept(path);
    socket->disconnect(this);
    socket->putChar(taken ? kTaken : kNotTaken);
    socket->disconnectFromServer();
}

} // namespace HandOver
