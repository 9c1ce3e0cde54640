#include "instance/SingleInstance.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A lock file whose holder cannot be checked (empty, unreadable, written on another host) is
// taken as left behind once it is this old; a live copy writes its details the moment it
// creates the file, so only a copy caught in that instant could be younger.
constexpr qint64 kUnknownHolderAgeMs = 10'000;

// A folder that exists (made 0700 when missing), is a real folder owned by this user, lets
// this user write, and lets no other user write.
bool isPrivateFolder(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    return info.st_uid == ::geteuid() && (info.st_mode & S_IWUSR) != 0 &&
           (info.st_mode & (S_IWGRP | S_IWOTH)) == 0 && ::access(native.constData(), W_OK) == 0;
}

QString cacheFolder(const QString &name)
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        return QString();
    QDir().mkpath(cache);
    return cache + u'/' + name;
}

bool holderIsUnknownAndOld(const QLockFile &lock, const QString &path)
{
    qint64 pid = 0;
    QString host;
    QString application;
    const bool readable = lock.getLockInfo(&pid, &host, &application);
    if (readable && (host.isEmpty() || host == QSysInfo::machineHostName()))
        return false; // Qt itself judges a holder on this host by its process
    const QDateTime written = QFileInfo(path).lastModified();
    return written.isValid() &&
           qAbs(written.msecsTo(QDateTime::currentDateTime())) > kUnknownHolderAgeMs;
}

} // namespace

SingleInstance::SingleInstance(const QString &name, const QString &preferredDirectory)
    : m_name(name), m_preferred(preferredDirectory)
{
    if (m_preferred.isEmpty())
        m_preferred = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::anotherCopyRuns()
{
    if (m_lock && m_lock->isLocked())
        return false;
    // The cache folder is looked up (and made) only when the preferred one will not do.
    for (const bool preferred : {true, false}) {
        const QString folder = preferred ? m_preferred : cacheFolder(m_name);
        if (folder.isEmpty() || !isPrivateFolder(folder))
            continue;
        if (lockIn(folder))
            return false;
        if (m_lock->error() == QLockFile::LockFailedError)
            return true;
        // Any other failure: the next folder may still do.
    }
    m_lock.reset();
    m_directory.clear();
    return false;
}

bool SingleInstance::lockIn(const QString &directory)
{
    const QString path = directory + u'/' + m_name + QStringLiteral(".lock");
    m_directory = directory;
    m_lock = std::make_unique<QLockFile>(path);
    // A live copy keeps its lock however long it runs, so Qt's age rule stays off; a holder on
    // this host that is gone is still recognised by its process.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return true;
    if (m_lock->error() == QLockFile::LockFailedError && holderIsUnknownAndOld(*m_lock, path) &&
        m_lock->removeStaleLockFile())
        return m_lock->tryLock(0);
    return false;
}

QString SingleInstance::socketPath() const
{
    return m_directory + u'/' + m_name + QStringLiteral(".socket");
}

bool SingleInstance::handOver(const QString &file, int limitMs) const
{
    return !m_directory.isEmpty() && HandOver::Send(socketPath(), file, limitMs);
}

void SingleInstance::listen(HandOver::Server::CanTake canTake, HandOver::Server::Take take)
{
    if (m_server || !m_lock || !m_lock->isLocked())
        return;
    m_server =
        std::make_unique<HandOver::Server>(socketPath(), std::move(canTake), std::move(take));
}
