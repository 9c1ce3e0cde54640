// How a second copy started with a reading file hands it to the running copy: a local
// (Unix-domain stream) socket in the lock's private folder, reachable by this user only. One
// connection carries one absolute path (at most kMaxPathBytes, ended by a NUL byte) and is
// answered with '1' when the running copy took it, '0' when not.
// Plain POSIX sockets under the event loop's notifiers: Qt's network library would add about a
// millisecond and a dozen libraries to every start.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

namespace HandOver {

inline constexpr qsizetype kMaxPathBytes = 4096;
// A sender that has connected gets this long to deliver its path.
inline constexpr int kReceiveTimeoutMs = 2000;

// Sends the path; true only when the running copy answered that it took it. Retries for
// connectMs while the running copy may still be starting.
bool send(const QString &socketPath, const QString &file, int connectMs = 5000);

// Takes paths from senders. What arrives is untrusted: an overlong, slow, relative or
// malformed message is dropped. accept must not block: it decides and schedules the work.
class Server : public QObject {
    Q_OBJECT
public:
    using Accept = std::function<bool(const QString &absolutePath)>;
    Server(const QString &socketPath, Accept accept, QObject *parent = nullptr);
    ~Server() override;
    bool isListening() const { return m_fd >= 0; }

private:
    void takeConnections();

    QByteArray m_path;
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    Accept m_accept;
};

} // namespace HandOver
