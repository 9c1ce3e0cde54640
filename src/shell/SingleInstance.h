// Tells whether another copy of the program runs for this user: a lock file in the user's
// runtime folder, held for the life of the process. The lock of a copy that crashed or was
// killed does not count.
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

class SingleInstance {
public:
    // lockDirectory empty: the user's runtime folder.
    explicit SingleInstance(const QString &name, const QString &lockDirectory = QString());
    ~SingleInstance();

    // True when another live copy holds the lock; otherwise this copy takes it.
    bool anotherCopyRuns();

private:
    std::unique_ptr<QLockFile> m_lock;
};
