#include "settings/RecentReadings.h"

#include "platform/NativePath.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

namespace RecentReadings {

namespace {
const QString kKey = QStringLiteral("Recent/Readings");

QString normalized(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// A name is stored as text, as it always was, unless its bytes are not UTF-8: its text then
// holds lone surrogates, which QSettings would write as U+FFFD, so its bytes are stored instead
// (QSettings writes "@ByteArray(...)").
QVariant storedEntry(const QString &path)
{
    const QByteArray bytes = NativePath::ToNative(path);
    return QString::fromUtf8(bytes) == path ? QVariant(path) : QVariant(bytes);
}

QString entryPath(const QVariant &entry)
{
    return entry.typeId() == QMetaType::QByteArray ? NativePath::FromNative(entry.toByteArray())
                                                   : entry.toString();
}

// A hand-edited or damaged entry gives what it can: absolute paths, each once.
QStringList listOf(const QVariant &stored)
{
    // A list of one entry reads back from the file as that entry, of none as nothing.
    const QVariantList entries =
        stored.typeId() == QMetaType::QStringList || stored.typeId() == QMetaType::QVariantList
            ? stored.toList()
            : QVariantList{stored};
    QStringList list;
    for (const QVariant &entry : entries) {
        if (list.size() == kMaxEntries)
            break;
        const QString path = entryPath(entry);
        if (QDir::isAbsolutePath(path) && !list.contains(path))
            list.append(path);
    }
    return list;
}

QVariant storedList(const QStringList &list)
{
    QVariantList entries;
    bool allText = true;
    for (const QString &path : list) {
        entries.append(storedEntry(path));
        allText = allText && entries.constLast().typeId() == QMetaType::QString;
    }
    if (allText)
        return list;
    // One entry alone, so that the file shows the name's bytes rather than a serialized list.
    return entries.size() == 1 ? entries.constFirst() : QVariant(entries);
}

// Edits the list as it stands when the change is applied: now, and again when written.
void edit(SettingsStore &settings, std::function<void(QStringList &)> editList)
{
    settings.change(kKey, [editList = std::move(editList)](const QVariant &stored) {
        QStringList list = listOf(stored);
        editList(list);
        return storedList(list.mid(0, kMaxEntries));
    });
}
} // namespace

QStringList Load(const SettingsStore &settings)
{
    return listOf(settings.value(kKey));
}

void Add(SettingsStore &settings, const QString &path)
{
    edit(settings, [entry = normalized(path)](QStringList &list) {
        list.removeAll(entry);
        list.prepend(entry);
    });
}

void Remove(SettingsStore &settings, const QString &path)
{
    // Made to the file's list too, where another copy may have put it.
    edit(settings, [entry = normalized(path)](QStringList &list) { list.removeAll(entry); });
}

void Clear(SettingsStore &settings)
{
    edit(settings, [](QStringList &list) { list.clear(); });
}

} // namespace RecentReadings
