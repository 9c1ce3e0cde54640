// Tells whether another copy of the program runs for this user: a lock file in a folder only
// this user can write to, held for the life of the process. The lock of a copy that crashed or
// was killed does not count, and neither does an old lock file that names no live copy.
// Beside the lock, a local socket lets a second copy hand its reading file to the running one.
#pragma once

#include "instance/HandOver.h"

#include <QLockFile>
#include <QString>

#include <memory>

class SingleInstance {
public:
    // preferredDirectory empty: the user's runtime folder. When that folder is not private to
    // this user or cannot be written, a private folder in the user's cache is used instead.
    explicit SingleInstance(const QString &name, const QString &preferredDirectory = QString());
    ~SingleInstance();

    // True when another live copy holds the lock; otherwise this copy takes it. When no private
    // folder can be had at all the program is let start.
    bool anotherCopyRuns();

    // The private folder the lock lives in (empty before anotherCopyRuns or when none could be
    // had): the place for anything else only this user's copies may reach.
    QString directory() const { return m_directory; }

    // When another copy runs: hands it a reading file (an absolute path), or with an empty one
    // asks it to bring its window to the front; true when it took the request. Gives up after
    // limitMs, also when the running copy does not answer.
    bool handOver(const QString &file, int limitMs = HandOver::kSendLimitMs) const;

    // When this copy holds the lock: takes the requests of later copies.
    void listen(HandOver::Server::CanTake canTake, HandOver::Server::Take take);
    bool isListening() const { return m_server && m_server->isListening(); }

private:
    bool lockIn(const QString &directory);
    QString socketPath() const;

    QString m_name;
    QString m_preferred;
    QString m_directory;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<HandOver::Server> m_server;
};
