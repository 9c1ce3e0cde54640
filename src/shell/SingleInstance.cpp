#include "SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

SingleInstance::SingleInstance(const QString &name, const QString &lockDirectory)
{
    QString directory = lockDirectory;
    if (directory.isEmpty())
        directory = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (directory.isEmpty())
        directory = QDir::tempPath();
    QDir().mkpath(directory);
    m_lock = std::make_unique<QLockFile>(directory + u'/' + name + QStringLiteral(".lock"));
    // Staleness is judged by whether the holder still lives, never by the lock's age.
    m_lock->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::anotherCopyRuns()
{
    if (m_lock->isLocked())
        return false;
    if (m_lock->tryLock(0))
        return false;
    // Only a live holder counts; anything else (no rights to the folder) must not stop the
    // program from starting.
    return m_lock->error() == QLockFile::LockFailedError;
}
