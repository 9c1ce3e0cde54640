/*
 * Keeps the recently read files as one string list under Recent/Readings, newest first and at most
 * kMaxEntries long. Each change loads and cleans the stored list, edits it, and stores it whole.
 */
#include "RecentReadings.h"

#include "SettingsStore.h"

#include <QDir>
#include <QFileInfo>

namespace RecentReadings {

namespace {
const QString kKey = QStringLiteral("Recent/Readings");

QString normalized(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void store(SettingsStore &settings, const QStringList &list)
{
    settings.setValue(kKey, list);
}
} // namespace

QStringList Load(const SettingsStore &settings)
{
    // A hand-edited or damaged entry gives what it can: absolute paths, each once.
    QStringList list;
    for (const QString &path : settings.value(kKey).toStringList()) {
        if (list.size() == kMaxEntries)
            break;
        if (QDir::isAbsolutePath(path) && !list.contains(path))
            list.append(path);
    }
    return list;
}

void Add(SettingsStore &settings, const QString &path)
{
    // Paths are made absolute and cleaned, so "/a/./b" and "/a/b" make one entry.
    const QString entry = normalized(path);
    QStringList list = Load(settings);
    list.removeAll(entry);
    // A path already listed moves to the front: {B, A} plus A gives {A, B}.
    list.prepend(entry);
    store(settings, list.mid(0, kMaxEntries));
}

void Remove(SettingsStore &settings, const QString &path)
{
    QStringList list = Load(settings);
    // The settings are written only when the path was actually listed.
    if (list.removeAll(normalized(path)) > 0)
        store(settings, list);
}

void Clear(SettingsStore &settings)
{
    store(settings, {});
}

} // namespace RecentReadings
