#include "settings/SettingsStore.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QThread>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Qt's lock holds its holder's process id, name and host, a few dozen bytes written as the lock
// is made. QLockFile reads all of a lock to judge it (gigabytes, at every write, for a huge
// one), and takes one it cannot read a holder from (empty, garbage) for held until it is half a
// minute old. So a lock that is none of Qt's is judged here first: over kMaxLockBytes it goes
// at once; without a process id it goes once it is older than kUnwrittenLockMs, far longer
// than Qt takes between making a lock and writing it. Only the very file judged is removed.
constexpr qint64 kMaxLockBytes = 4096;
constexpr qint64 kUnwrittenLockMs = 2000;

void removeLockNobodyHolds(const QString &lockPath)
{
    const QByteArray native = QFile::encodeName(lockPath);
    const int descriptor =
        ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    struct stat info {};
    bool nobodys = false;
    if (::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode)) {
        char start[32] = {};
        const ssize_t got =
            info.st_size > kMaxLockBytes ? 0 : ::read(descriptor, start, sizeof start - 1);
        qint64 holder = 0;
        for (ssize_t i = 0; i < got && start[i] >= '0' && start[i] <= '9' && holder < 1'000'000'000;
             ++i)
            holder = holder * 10 + (start[i] - '0');
        const qint64 ageMs = QDateTime::currentMSecsSinceEpoch() -
                             (qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000);
        nobodys = info.st_size > kMaxLockBytes || (holder == 0 && qAbs(ageMs) > kUnwrittenLockMs);
    }
    ::close(descriptor);
    struct stat now {};
    if (nobodys && ::lstat(native.constData(), &now) == 0 && now.st_dev == info.st_dev &&
        now.st_ino == info.st_ino)
        ::unlink(native.constData());
}

} // namespace

SettingsStore::SettingsStore(const QString &filePath, QObject *parent)
    : QObject(parent), m_path(QFileInfo(filePath).absoluteFilePath())
{
    m_writeTimer.setSingleShot(true);
    connect(&m_writeTimer, &QTimer::timeout, this, &SettingsStore::write);
    if (std::optional<SettingsFile::Contents> read = SettingsFile::Read(m_path)) {
        m_values = std::move(read->values);
        m_stamp = read->stamp;
    } else {
        m_usable = false;
    }
}

SettingsStore::~SettingsStore()
{
    // A change is not dropped at the end because another copy was writing at that moment, or
    // a lock was made moments ago and is not written yet: tried again for a little while.
    const QDeadlineTimer deadline(kExitWaitMs);
    while (!write() && m_writeTimer.isActive() && !deadline.hasExpired())
        QThread::msleep(100);
}

QString SettingsStore::userFile(const QString &applicationName)
{
    // Qt tells its user folder only through a settings object, which reads its file when made:
    // ask one named so that its file is no settings file of anyone's.
    const QSettings where(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("."));
    return QFileInfo(where.fileName()).path() + u'/' + applicationName + QStringLiteral(".conf");
}

QVariant SettingsStore::value(const QString &key, const QVariant &defaultValue) const
{
    return m_values.value(key, defaultValue);
}

void SettingsStore::setValue(const QString &key, const QVariant &value)
{
    // What this copy changed in the key before no longer matters.
    dropPendingChanges(key);
    change(key, [value](const QVariant &) { return value; });
}

void SettingsStore::change(const QString &key, Change change)
{
    m_values.insert(key, change(m_values.value(key)));
    m_pending.append({key, std::move(change)});
    // A store that cannot write for long (a read-only folder) keeps a bounded list.
    if (std::count_if(m_pending.cbegin(), m_pending.cend(), [&](const PendingChange &pending) {
            return pending.key == key;
        }) > kMaxPendingChanges)
        setValue(key, m_values.value(key));
    m_writeTimer.start(0);
}

void SettingsStore::dropPendingChanges(const QString &key)
{
    m_pending.removeIf([&](const PendingChange &pending) { return pending.key == key; });
}

QVariantMap SettingsStore::withPendingChanges(QVariantMap values) const
{
    for (const PendingChange &pending : m_pending)
        values.insert(pending.key, pending.change(values.value(pending.key)));
    return values;
}

bool SettingsStore::write()
{
    m_writeTimer.stop();
    if (m_pending.isEmpty())
        return true;
    switch (tryWrite()) {
    case Outcome::Written:
        m_pending.clear();
        return true;
    case Outcome::Busy:
        m_writeTimer.start(kRetryMs);
        return false;
    case Outcome::Refused:
        return false;
    }
    return false;
}

void SettingsStore::refresh()
{
    if (!m_usable || SettingsFile::StampOf(m_path) == m_stamp)
        return;
    if (std::optional<SettingsFile::Contents> read = SettingsFile::Read(m_path)) {
        m_values = withPendingChanges(std::move(read->values));
        m_stamp = read->stamp;
    }
}

SettingsStore::Outcome SettingsStore::tryWrite()
{
    // Only a file whose values were read is replaced.
    if (!m_usable)
        return Outcome::Refused;
    // Qt's lock goes into the file's folder, which a first run in a new home does not have.
    if (!SettingsFile::MakeFolder(QFileInfo(m_path).path()))
        return Outcome::Refused;
    // Qt's lock and the lock on removing a stale one must be files: a folder never goes, and
    // reading a FIFO to judge it would wait.
    const QString lockPath = m_path + QStringLiteral(".lock");
    if (SettingsFile::KindOf(lockPath) == SettingsFile::Kind::Other ||
        SettingsFile::KindOf(lockPath + QStringLiteral(".rmlock")) == SettingsFile::Kind::Other)
        return Outcome::Refused;
    removeLockNobodyHolds(lockPath);
    removeLockNobodyHolds(lockPath + QStringLiteral(".rmlock"));
    // Taken without waiting (a stale one, its holder gone or older than Qt's half minute, is
    // removed as Qt would) and held while the file is read again and replaced, so no other
    // copy, nor a QSettings of any program, writes in between.
    QLockFile lock(lockPath);
    if (!lock.tryLock(0))
        return lock.error() == QLockFile::LockFailedError ? Outcome::Busy : Outcome::Refused;
    const std::optional<SettingsFile::Contents> current = SettingsFile::Read(m_path);
    if (!current)
        return Outcome::Refused;
    QVariantMap values = withPendingChanges(current->values);
    const std::optional<SettingsFile::Stamp> stamp = SettingsFile::Write(m_path, values);
    if (!stamp)
        return Outcome::Refused;
    m_values = std::move(values);
    m_stamp = *stamp;
    return Outcome::Written;
}
