// The user's settings of this program, in Qt's settings file (QSettings, native format), read
// and written without ever holding the program up, and shared with the other copies the user
// runs at once (another display, another login).
// Qt's own handling of that file can wait for good: reading a settings file that is a FIFO
// blocks; a write first takes a QLockFile with no time limit (a lock that is a folder, or an old
// one in a folder that cannot be written, is waited for forever; an empty, damaged or foreign
// one for half a minute; a lock that is a FIFO blocks the wait itself); and the write's rename
// replaces whatever the name leads to, a device included. So the store reads and replaces the
// file itself (SettingsFile: a regular file of a sane size only) and takes Qt's lock only
// without waiting, after removing a lock none of Qt's copies could have left (over 4 KiB, which
// Qt would read whole; or without a holder and older than Qt takes to write one). The values
// live in memory; a change is written once the current event has been handled, and a write
// that cannot be made now is tried again a little later (at the program's end, for a few
// seconds at most, so that nothing the user changed is dropped).
//
// A write reads the file again under the lock and applies this copy's changes to what it finds,
// so the keys another copy wrote meanwhile are kept, and a change that edits a value (the recent
// list) edits the other copy's value rather than replacing it.
//
// Keys are "Section/Name". Values come back as QSettings stores them: a string list of one
// item reads back from the file as a string, an empty one as nothing (read lists with
// toStringList()).
#pragma once

#include "settings/SettingsFile.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QVariantMap>

#include <functional>

class SettingsStore : public QObject {
    Q_OBJECT
public:
    // A busy settings lock is tried again after this long.
    static constexpr int kRetryMs = 5000;
    // At the end, a busy lock is tried again for this long before what is pending is dropped.
    static constexpr int kExitWaitMs = 3000;
    // Changes of one key not yet written, past which they are kept as the value they made.
    static constexpr int kMaxPendingChanges = 32;

    // The new value of a key, made from its value as it stands (in memory at once, in the file
    // when written).
    using Change = std::function<QVariant(const QVariant &current)>;

    // The store in this file, read at once.
    explicit SettingsStore(const QString &filePath, QObject *parent = nullptr);
    // Writes what is still pending; a busy lock is tried again for up to kExitWaitMs.
    ~SettingsStore() override;

    // Where Qt keeps the application's user settings (native format, user scope, the
    // application's name), QSettings::setPath included.
    static QString userFile(const QString &applicationName);

    QString fileName() const { return m_path; }
    // False when the file exists but could not be read safely (no regular file, unreadable,
    // over SettingsFile::kMaxBytes): it reads as empty and is never written over.
    bool isUsable() const { return m_usable; }

    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    // Takes the value at once (value() answers with it from now on); it is written out once
    // the current event has been handled, in place of whatever the file then holds for the key.
    void setValue(const QString &key, const QVariant &value);
    // Applies the change at once, and again to the file's value of the key when it is written.
    void change(const QString &key, Change change);
    // Writes what is pending now, without waiting; true when the file holds it. When someone
    // holds the settings lock the store tries again every kRetryMs.
    bool write();
    // Reads the file again when another copy has replaced it since; this copy's changes not
    // written yet stay applied.
    void refresh();

private:
    enum class Outcome { Written, Busy, Refused };
    struct PendingChange {
        QString key;
        Change change;
    };

    Outcome tryWrite();
    QVariantMap withPendingChanges(QVariantMap values) const;
    void dropPendingChanges(const QString &key);

    QString m_path;
    bool m_usable = true;
    QVariantMap m_values;
    SettingsFile::Stamp m_stamp; // of the file the values were read from or written to
    QList<PendingChange> m_pending;
    QTimer m_writeTimer;
};
