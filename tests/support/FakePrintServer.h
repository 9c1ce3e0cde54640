// A print server on the loopback address, on a thread of its own, that takes every connection
// and answers each IPP request as told: at once (a successful answer with no printers), late,
// or never. Point CUPS_SERVER at address() to have the program ask it.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QSemaphore>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <memory>

// Serves IPP over HTTP from a QTcpServer that lives on its own QThread and listens on a free
// loopback port. The constructor sets the server up on that thread and waits until the port is
// known; the destructor deletes the server there before stopping the thread. Each accepted socket
// gathers its request in a dynamic property across readyRead calls until the header and the
// Content-Length body are in. It then gets a minimal successful-ok answer that echoes the request
// id, sent at once, after the delay, or never.
class FakePrintServer {
public:
    enum class Answers { AtOnce, Late, Never };

    explicit FakePrintServer(Answers answers, std::chrono::milliseconds late = {})
    {
        // The queued lambda captures this semaphore and the arguments by reference; acquiring it
        // below keeps them alive until the lambda has run and m_port is set.
        QSemaphore listening;
        m_server->moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(
            m_server.get(),
            [&] {
                QObject::connect(m_server.get(), &QTcpServer::newConnection, m_server.get(),
                                 [this, answers, late] { takeConnections(answers, late); });
                m_server->listen(QHostAddress::LocalHost);
                m_port = m_server->serverPort();
                listening.release();
            },
            Qt::QueuedConnection);
        listening.acquire();
    }
    ~FakePrintServer()
    {
        // The server and the sockets it made as its children have to be deleted on the thread that
        // owns them, so this waits for that before quitting the thread.
        QMetaObject::invokeMethod(
            m_server.get(), [this] { m_server.reset(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    // As CUPS_SERVER names a server: host and port.
    QByteArray address() const { return "127.0.0.1:" + QByteArray::number(m_port); }

private:
    void takeConnections(Answers answers, std::chrono::milliseconds late)
    {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, answers, late] {
                QByteArray request = socket->property("request").toByteArray() + socket->readAll();
                socket->setProperty("request", request);
                const qsizetype headerEnd = request.indexOf("\r\n\r\n");
                if (headerEnd < 0)
                    return;
                const QByteArray header = request.left(headerEnd).toLower();
                // CUPS waits for leave to send its request's body.
                if (header.contains("expect: 100-continue") && !socket->property("told").toBool()) {
                    socket->setProperty("told", true);
                    socket->write("HTTP/1.1 100 Continue\r\n\r\n");
                }
                const qsizetype length = header.mid(header.indexOf("content-length:") + 15)
                                             .split('\r')
                                             .value(0)
                                             .trimmed()
                                             .toLongLong();
                // The body starts 4 bytes past headerEnd, after the blank line, so a header ending
                // at 100 with Content-Length 300 waits for 404 bytes. Never keeps gathering but
                // never answers.
                if (request.size() < headerEnd + 4 + length || answers == Answers::Never)
                    return;
                const QByteArray body = request.mid(headerEnd + 4);
                socket->setProperty("request", QByteArray());
                // An IPP request puts its id after the two-byte version and the two-byte
                // operation, at bytes 4 to 7 of the body.
                const QByteArray answer = ippAnswer(body.mid(4, 4));
                // A late answer's timer has the socket as its context, so a socket deleted first
                // drops its pending write.
                if (answers == Answers::AtOnce)
                    socket->write(answer);
                else
                    QTimer::singleShot(late, socket, [socket, answer] { socket->write(answer); });
            });
        }
    }

    // "successful-ok" for the request of this id, in the character set and language every
    // answer names.
    static QByteArray ippAnswer(const QByteArray &requestId)
    {
        // Each attribute is its value tag, then a two-byte big-endian length before the name and
        // another before the value; "utf-8" gets 0x00 0x05.
        const auto attribute = [](char tag, const QByteArray &name, const QByteArray &value) {
            QByteArray bytes(1, tag);
            bytes += char(name.size() >> 8);
            bytes += char(name.size() & 0xFF);
            bytes += name;
            bytes += char(value.size() >> 8);
            bytes += char(value.size() & 0xFF);
            return bytes + value;
        };
        // Version 2.0 and status 0x0000 (successful-ok).
        QByteArray ipp("\x02\x00\x00\x00", 4);
        ipp += requestId;
        ipp += '\x01';
        ipp += attribute('\x47', "attributes-charset", "utf-8");
        ipp += attribute('\x48', "attributes-natural-language", "en");
        ipp += '\x03';
        return "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " +
               QByteArray::number(ipp.size()) + "\r\n\r\n" + ipp;
    }

    QThread m_thread;
    std::unique_ptr<QTcpServer> m_server = std::make_unique<QTcpServer>();
    quint16 m_port = 0;
};
