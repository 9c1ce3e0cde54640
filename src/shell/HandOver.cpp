/*
 * Carries one file path from a newly started copy to the running one. send() connects, retrying
 * while the socket is not there yet, writes the path with a closing NUL and waits briefly for a
 * one-byte answer. Server listens on a non-blocking socket and gives each accepted connection to a
 * Connection it owns. The Connection reads under a QSocketNotifier, asks the accept callback,
 * answers, and deletes itself.
 */
#include "HandOver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace HandOver {

namespace {
constexpr int kRetryPauseMs = 50;
constexpr char kTaken = '1';
constexpr char kNotTaken = '0';

// The address starts zeroed and the path must be shorter than sun_path, so the byte after the
// copied path stays a terminating NUL.
bool addressOf(const QByteArray &path, sockaddr_un &address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

// One sender: reads its message without blocking, answers once, and goes.
class Connection : public QObject {
public:
    // The Connection is a child of the Server, so m_accept, a reference to the Server's member,
    // stays valid for the Connection's whole life.
    Connection(int fd, const Server::Accept &accept, QObject *parent)
        : QObject(parent), m_fd(fd), m_accept(accept), m_notifier(fd, QSocketNotifier::Read)
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, &Connection::readSome);
        // A sender that never finishes is cut off.
        QTimer::singleShot(kReceiveTimeoutMs, this, &QObject::deleteLater);
    }
    ~Connection() override
    {
        m_notifier.setEnabled(false);
        ::close(m_fd);
    }

    void readSome()
    {
        char buffer[1024];
        for (;;) {
            // The total read is capped at kMaxPathBytes + 1: a 4096-byte path plus its NUL fits
            // exactly, and one byte more marks the message as overlong. For example, with 4000
            // bytes received, room is 97.
            const qsizetype room = kMaxPathBytes + 1 - m_received.size();
            const ssize_t got = ::read(m_fd, buffer, std::min<std::size_t>(sizeof buffer, room));
            // The accepted socket is non-blocking, so EAGAIN only means nothing has arrived yet,
            // and the notifier calls again when data comes.
            if (got < 0 && (errno == EAGAIN || errno == EINTR))
                return; // more later
            if (got <= 0)
                return finish(); // ended or failed before the message did: dropped
            m_received.append(buffer, got);
            if (m_received.contains('\0') || m_received.size() > kMaxPathBytes)
                return finish();
        }
    }

private:
    void finish()
    {
        m_notifier.setEnabled(false);
        const qsizetype end = m_received.indexOf('\0');
        if (end >= 0) { // overlong messages and unended ones get no answer
            const QString path = QFile::decodeName(m_received.left(end));
            // The path is taken only when the NUL is the last byte received, so "abc\0x" is
            // answered '0'. accept is asked only about absolute paths.
            const bool taken =
                end + 1 == m_received.size() && QDir::isAbsolutePath(path) && m_accept(path);
            const char answer = taken ? kTaken : kNotTaken;
            (void)::send(m_fd, &answer, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        // deleteLater, not delete, because finish runs inside readSome, which may itself run from
        // the notifier's signal.
        deleteLater();
    }

    int m_fd;
    const Server::Accept &m_accept;
    QSocketNotifier m_notifier;
    QByteArray m_received;
};
} // namespace

// A path that is empty, longer than kMaxPathBytes or containing a NUL, which would end the message
// early, fails before any connection is made.
bool send(const QString &socketPath, const QString &file, int connectMs)
{
    const QByteArray path = QFile::encodeName(file);
    sockaddr_un address{};
    if (path.isEmpty() || path.size() > kMaxPathBytes || path.contains('\0') ||
        !addressOf(QFile::encodeName(socketPath), address))
        return false;
    QElapsedTimer waited;
    waited.start();
    int fd = -1;
    for (;;) {
        // A fresh socket is made for each try; a socket whose connect failed is closed, not
        // reused.
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
            break;
        const int error = errno;
        ::close(fd);
        // The running copy opens its socket just after its window shows.
        const bool notYet = error == ENOENT || error == ECONNREFUSED || error == EAGAIN;
        // Errors other than the three "not yet" ones end the loop at once. With the default 5000
        // ms and 50 ms pauses, that is roughly a hundred tries.
        if (!notYet || waited.elapsed() >= connectMs)
            return false;
        QThread::msleep(kRetryPauseMs);
    }
    const QByteArray message = path + '\0';
    bool answered = false;
    char answer = kNotTaken;
    // The socket blocks here; a partial send counts as failure, and MSG_NOSIGNAL turns a closed
    // peer into an error instead of SIGPIPE.
    if (::send(fd, message.constData(), static_cast<std::size_t>(message.size()), MSG_NOSIGNAL) ==
        message.size()) {
        pollfd wait{fd, POLLIN, 0};
        // A timeout, an error or a closed connection without a byte all leave answered false,
        // which reads as not taken.
        answered = ::poll(&wait, 1, kReceiveTimeoutMs) == 1 && ::read(fd, &answer, 1) == 1;
    }
    ::close(fd);
    return answered && answer == kTaken;
}

Server::Server(const QString &socketPath, Accept accept, QObject *parent)
    : QObject(parent), m_path(QFile::encodeName(socketPath)), m_accept(std::move(accept))
{
    sockaddr_un address{};
    // On any failure m_fd stays or becomes -1, so isListening() is false and the destructor leaves
    // the path alone.
    if (!addressOf(m_path, address))
        return;
    // Only the lock's holder listens, so a socket left here is one of a copy that died.
    ::unlink(m_path.constData());
    m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return;
    // The folder is this user's alone; the socket itself is, too.
    if (::bind(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
        ::chmod(m_path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(m_fd, 8) != 0) {
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &Server::takeConnections);
}

// The notifier is deleted before the descriptor it watches is closed, then the socket file is
// removed.
Server::~Server()
{
    if (m_fd < 0)
        return;
    delete m_notifier;
    ::close(m_fd);
    ::unlink(m_path.constData());
}

// Accepts until the non-blocking accept4 fails, which drains every connection waiting at once.
// Each new descriptor is non-blocking and close-on-exec.
void Server::takeConnections()
{
    for (;;) {
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
            return;
        auto *connection = new Connection(fd, m_accept, this);
        // Reads whatever has already arrived at once, without waiting for the notifier to fire.
        connection->readSome();
    }
}

} // namespace HandOver
