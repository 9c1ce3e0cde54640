// How a later copy of the program reaches the running one: a local (Unix-domain stream) socket
// in the lock's private folder, reachable by this user only. One connection carries one
// message: an absolute path (at most kMaxPathBytes) ended by a NUL byte asks the running copy to
// open that reading file; a NUL byte alone asks it to bring its window to the front (a copy
// that knows only paths answers '0' to it). The answer is '1' when the running copy takes the
// request, '0' when not, and it acts only once the answer has reached a sender that is still
// there.
// Plain POSIX sockets under the event loop's notifiers: Qt's network library would add about a
// millisecond and a dozen libraries to every start.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QSocketNotifier;

namespace HandOver {

inline constexpr qsizetype kMaxPathBytes = 4096;
// A sender that has connected gets this long to deliver its message.
inline constexpr int kReceiveTimeoutMs = 2000;
// How long a sender tries in all (connecting while the running copy is still starting, then
// waiting for the answer) before it gives up.
inline constexpr int kSendLimitMs = 5000;

// What a message asks of the running copy: an empty path asks it to come to the front.
struct Request {
    QString path;
    bool isShow() const { return path.isEmpty(); }
    bool operator==(const Request &) const = default;
};

// The message for a request: the path as the system names files, then a NUL byte; a NUL byte
// alone for an empty path. Empty when the path cannot travel as it is: relative, over
// kMaxPathBytes, holding a NUL, or not the same path once named as bytes.
QByteArray Message(const QString &path);

// The request a whole message holds (its ending NUL included), or nothing: no NUL at its end,
// anything after the NUL, a path that is relative or over kMaxPathBytes.
std::optional<Request> ParseMessage(QByteArrayView message);

// Sends the request (a path, or an empty one to bring the running copy to the front); true
// only when the running copy answered that it took it. Connects without waiting, retries while
// the running copy may still be starting, and gives up after limitMs in all; a sender that gave
// up is never served.
bool Send(const QString &socketPath, const QString &path, int limitMs = kSendLimitMs);

// Takes requests from senders. What arrives is untrusted: an overlong, slow or malformed
// message is dropped. canTake decides at once (and must not block); take runs only after the
// answer '1' has reached the sender, which has not given up.
class Server : public QObject {
    Q_OBJECT
public:
    using CanTake = std::function<bool(const Request &)>;
    using Take = std::function<void(const Request &)>;
    Server(const QString &socketPath, CanTake canTake, Take take, QObject *parent = nullptr);
    ~Server() override;
    bool isListening() const { return m_fd >= 0; }

    // The server's part in one connection: the decision and the act.
    bool canTake(const Request &request) const { return m_canTake(request); }
    void take(const Request &request) const { m_take(request); }

private:
    void takeConnections();

    QByteArray m_path;
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    CanTake m_canTake;
    Take m_take;
};

} // namespace HandOver
