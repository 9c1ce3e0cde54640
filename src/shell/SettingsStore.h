// The user's settings of this program, in Qt's settings file (QSettings, native format), read
// and written without ever holding the program up.
// Qt's own handling of that file can wait for good: reading a settings file that is a FIFO
// blocks; a write first takes a QLockFile with no time limit (a lock that is a folder, or an old
// one in a folder that cannot be written, is waited for forever; an empty, damaged or foreign
// one for half a minute; a lock that is a FIFO blocks the wait itself); and the write's rename
// replaces whatever the name leads to, a device included. So the file is looked at first,
// without opening anything but a regular file, and Qt reads it only when it is a regular file
// (or a link to one) or missing. The values then live in memory; a write happens only after the
// same look and after Qt's lock was taken and given back without waiting, so that Qt's own wait
// for it ends at once. A write that cannot be made now is tried again a little later.
//
// Keys are "Section/Name". Values come back as QSettings stores them: a string list of one
// item reads back from the file as a string, an empty one as nothing (read lists with
// toStringList()).
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QVariantMap>

class SettingsStore : public QObject {
    Q_OBJECT
public:
    // A busy settings lock is tried again after this long.
    static constexpr int kRetryMs = 5000;

    // The store in this file, read at once.
    explicit SettingsStore(const QString &filePath, QObject *parent = nullptr);
    // Writes what is still pending, if that can be done without waiting.
    ~SettingsStore() override;

    // Where Qt keeps the application's user settings (native format, user scope, the
    // application's name), QSettings::setPath included.
    static QString UserFile(const QString &applicationName);

    QString fileName() const { return m_path; }
    // False when the file exists but could not be read safely (no regular file, unreadable): it
    // reads as empty and is never written over.
    bool isUsable() const { return m_usable; }

    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    // Takes the value at once (value() answers with it from now on); it is written out once
    // the current event has been handled.
    void setValue(const QString &key, const QVariant &value);
    // Writes what is pending now, without waiting; true when the file holds it. When someone
    // holds the settings lock the store tries again every kRetryMs.
    bool write();

private:
    enum class Outcome { Written, Busy, Refused };
    Outcome tryWrite() const;

    QString m_path;
    bool m_usable = true;
    QVariantMap m_values;
    QVariantMap m_pending;
    QTimer m_writeTimer;
};
