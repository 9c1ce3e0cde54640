#include "SettingsStore.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Kind { Missing, Regular, Other };

// What a name leads to (links followed), found without opening it: opening a FIFO waits for a
// writer, and opening a device can do things. A dangling link or an unsearchable folder is
// Other, not Missing: nothing is made through it.
Kind kindOf(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) == 0)
        return S_ISREG(info.st_mode) ? Kind::Regular : Kind::Other;
    if (errno != ENOENT)
        return Kind::Other;
    return ::lstat(native.constData(), &info) != 0 && errno == ENOENT ? Kind::Missing : Kind::Other;
}

// Opened without waiting, it is still a regular file, and this user may read it.
bool isReadableRegularFile(const QString &path)
{
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    ::close(fd);
    return regular;
}

} // namespace

SettingsStore::SettingsStore(const QString &filePath, QObject *parent)
    : QObject(parent), m_path(QFileInfo(filePath).absoluteFilePath())
{
    m_writeTimer.setSingleShot(true);
    connect(&m_writeTimer, &QTimer::timeout, this, &SettingsStore::write);
    switch (kindOf(m_path)) {
    case Kind::Missing:
        return;
    case Kind::Regular:
        m_usable = isReadableRegularFile(m_path);
        break;
    case Kind::Other:
        m_usable = false;
        break;
    }
    if (!m_usable)
        return;
    const QSettings settings(m_path, QSettings::NativeFormat);
    if (settings.status() == QSettings::AccessError) {
        m_usable = false;
        return;
    }
    for (const QString &key : settings.allKeys())
        m_values.insert(key, settings.value(key));
}

SettingsStore::~SettingsStore()
{
    write();
}

QString SettingsStore::UserFile(const QString &applicationName)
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
    m_values.insert(key, value);
    m_pending.insert(key, value);
    m_writeTimer.start(0);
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

SettingsStore::Outcome SettingsStore::tryWrite() const
{
    // Only a regular file (or a link to one) is replaced, and only one whose values were read.
    if (!m_usable || kindOf(m_path) == Kind::Other)
        return Outcome::Refused;
    // Qt's lock and the lock on removing a stale one must be files: a folder never goes, and
    // reading a FIFO to judge it would wait.
    const QString lockPath = m_path + QStringLiteral(".lock");
    if (kindOf(lockPath) == Kind::Other ||
        kindOf(lockPath + QStringLiteral(".rmlock")) == Kind::Other)
        return Outcome::Refused;
    {
        // Taken and given back at once: Qt's lock is then free, and its wait for it ends at once.
        // A stale one (a holder gone, or older than Qt's half minute) is removed as Qt would.
        QLockFile lock(lockPath);
        if (!lock.tryLock(0))
            return lock.error() == QLockFile::LockFailedError ? Outcome::Busy : Outcome::Refused;
    }
    QSettings settings(m_path, QSettings::NativeFormat);
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it)
        settings.setValue(it.key(), it.value());
    settings.sync();
    return settings.status() == QSettings::NoError ? Outcome::Written : Outcome::Refused;
}
