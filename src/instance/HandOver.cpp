#include "instance/HandOver.h"

#include "platform/NativePath.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace HandOver {

namespace {
constexpr int kRetryPauseMs = 50;
// Out of descriptors, the running copy leaves waiting senders queued this long.
constexpr int kAcceptPauseMs = 250;
constexpr int kBacklog = 8;
constexpr char kTaken = '1';
constexpr char kNotTaken = '0';

// A socket's address, whatever the length of its folder's path. The address holds only 107
// bytes, so a longer path is reached as /proc/self/fd/N/NAME, N a path-only descriptor of the
// folder: the socket is still made in, and found in, that same folder.
class SocketAddress {
public:
    explicit SocketAddress(const QByteArray &path)
    {
        m_address.sun_family = AF_UNIX;
        QByteArray shortPath = path;
        const qsizetype slash = path.lastIndexOf('/');
        if (path.size() >= qsizetype(sizeof m_address.sun_path) && slash >= 0) {
            const QByteArray folder = slash == 0 ? QByteArray("/") : path.left(slash);
            m_folder = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (m_folder < 0)
                return;
            shortPath = "/proc/self/fd/" + QByteArray::number(m_folder) + path.mid(slash);
        }
        if (shortPath.isEmpty() || shortPath.size() >= qsizetype(sizeof m_address.sun_path) ||
            shortPath.contains('\0'))
            return;
        std::memcpy(m_address.sun_path, shortPath.constData(), std::size_t(shortPath.size()));
        m_valid = true;
    }
    ~SocketAddress()
    {
        if (m_folder >= 0)
            ::close(m_folder);
    }
    SocketAddress(const SocketAddress &) = delete;
    SocketAddress &operator=(const SocketAddress &) = delete;

    bool isValid() const { return m_valid; }
    const sockaddr *get() const { return reinterpret_cast<const sockaddr *>(&m_address); }
    static constexpr socklen_t size() { return sizeof(sockaddr_un); }

private:
    sockaddr_un m_address{};
    int m_folder = -1;
    bool m_valid = false;
};

int remainingMs(const QDeadlineTimer &deadline)
{
    return int(std::max<qint64>(0, deadline.remainingTime()));
}

// A connected socket, or -1 when the running copy could not be reached in time. Never waits in
// connect: a full queue (a running copy that does not accept) is tried again like a missing one.
int connectBefore(const SocketAddress &address, const QDeadlineTimer &deadline)
{
    for (;;) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return -1;
        if (::connect(fd, address.get(), address.size()) == 0)
            return fd;
        const int error = errno;
        ::close(fd);
        // The running copy opens its socket just after it took its lock.
        const bool notYet = error == ENOENT || error == ECONNREFUSED || error == EAGAIN;
        if (!notYet || deadline.hasExpired())
            return -1;
        QThread::msleep(std::min(kRetryPauseMs, remainingMs(deadline)));
    }
}

bool deliver(int fd, const QByteArray &message, const QDeadlineTimer &deadline)
{
    qsizetype sent = 0;
    while (sent < message.size()) {
        const ssize_t done = ::send(fd, message.constData() + sent,
                                    std::size_t(message.size() - sent), MSG_NOSIGNAL);
        if (done > 0) {
            sent += done;
            continue;
        }
        if (done < 0 && errno == EINTR)
            continue;
        pollfd wait{fd, POLLOUT, 0};
        if (done == 0 || errno != EAGAIN || ::poll(&wait, 1, remainingMs(deadline)) <= 0)
            return false;
    }
    return true;
}

char answerBefore(int fd, const QDeadlineTimer &deadline)
{
    char answer = kNotTaken;
    for (;;) {
        pollfd wait{fd, POLLIN, 0};
        const int ready = ::poll(&wait, 1, remainingMs(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready > 0)
            return ::read(fd, &answer, 1) == 1 ? answer : kNotTaken;
        break;
    }
    // Giving up. From now on the running copy cannot answer this socket, and it acts only on a
    // request whose answer it delivered; an answer that came just before still counts.
    ::shutdown(fd, SHUT_RD);
    return ::read(fd, &answer, 1) == 1 ? answer : kNotTaken;
}

// One sender: reads its message without blocking, answers once, and goes.
class Connection : public QObject {
public:
    Connection(int fd, Server &server)
        : QObject(&server), m_fd(fd), m_server(server), m_notifier(fd, QSocketNotifier::Read)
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
            const qsizetype room = kMaxPathBytes + 1 - m_received.size();
            const ssize_t got = ::read(m_fd, buffer, std::min<std::size_t>(sizeof buffer, room));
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
        if (m_received.contains('\0')) { // overlong messages and unended ones get no answer
            const std::optional<Request> request = ParseMessage(m_received);
            const bool taken = request && m_server.canTake(*request);
            const char answer = taken ? kTaken : kNotTaken;
            // A sender that has given up can no longer be answered: what it asked is not done.
            if (::send(m_fd, &answer, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1 && taken)
                m_server.take(*request);
        }
        deleteLater();
    }

    int m_fd;
    const Server &m_server;
    QSocketNotifier m_notifier;
    QByteArray m_received;
};
} // namespace

QByteArray Message(const QString &path)
{
    if (path.isEmpty())
        return QByteArray(1, '\0');
    const QByteArray bytes = NativePath::ToNative(path);
    if (!path.startsWith(u'/') || bytes.size() > kMaxPathBytes || bytes.contains('\0') ||
        NativePath::FromNative(bytes) != path)
        return QByteArray();
    return bytes + '\0';
}

std::optional<Request> ParseMessage(QByteArrayView message)
{
    if (message.isEmpty() || message.back() != '\0')
        return std::nullopt;
    const QByteArrayView bytes = message.chopped(1);
    if (bytes.isEmpty())
        return Request{};
    if (bytes.front() != '/' || bytes.size() > kMaxPathBytes || bytes.contains('\0'))
        return std::nullopt;
    // Only a name that survives the trip to text and back, as every sender's does: another
    // would lead to some other file. Bytes that are not UTF-8 are kept (NativePath).
    const QString path = NativePath::FromNative(bytes);
    if (NativePath::ToNative(path) != bytes)
        return std::nullopt;
    return Request{path};
}

bool Send(const QString &socketPath, const QString &path, int limitMs)
{
    const QByteArray message = Message(path);
    const SocketAddress address(QFile::encodeName(socketPath));
    if (message.isEmpty() || !address.isValid())
        return false;
    const QDeadlineTimer deadline(limitMs);
    const int fd = connectBefore(address, deadline);
    if (fd < 0)
        return false;
    const bool taken = deliver(fd, message, deadline) && answerBefore(fd, deadline) == kTaken;
    ::close(fd);
    return taken;
}

Server::Server(const QString &socketPath, CanTake canTake, Take take, QObject *parent)
    : QObject(parent), m_path(QFile::encodeName(socketPath)), m_canTake(std::move(canTake)),
      m_take(std::move(take))
{
    const SocketAddress address(m_path);
    if (!address.isValid())
        return;
    // Only the lock's holder listens, so a socket left here is one of a copy that died.
    ::unlink(m_path.constData());
    m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return;
    // The folder is this user's alone; the socket itself is, too.
    if (::bind(m_fd, address.get(), address.size()) != 0 ||
        ::chmod(m_path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(m_fd, kBacklog) != 0) {
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &Server::takeConnections);
}

Server::~Server()
{
    if (m_fd < 0)
        return;
    delete m_notifier;
    ::close(m_fd);
    ::unlink(m_path.constData());
}

void Server::takeConnections()
{
    for (;;) {
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd >= 0) {
            (new Connection(fd, *this))->readSome();
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return;
        // Out of descriptors or memory: the sender stays queued and the socket stays readable,
        // so listening on would spin. Pause, and try again.
        m_notifier->setEnabled(false);
        QTimer::singleShot(kAcceptPauseMs, this, [this] {
            m_notifier->setEnabled(true);
            takeConnections();
        });
        return;
    }
}

} // namespace HandOver
