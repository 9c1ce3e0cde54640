#include "shell/SettingsStore.h"

#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

#include <algorithm>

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
    write();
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
