// The settings file itself, read and replaced whole (the settings store decides when, under Qt's
// lock). Only a regular file of a sane size is read, through the descriptor its kind and size
// were checked on: a FIFO would block the reading, a device could do anything when opened, and
// a file of a hundred megabytes would take seconds and hundreds of megabytes to parse. The
// program reads and composes the text itself (SettingsText), as the plain types it writes, in
// the form Qt's QSettings writes and reads (native format): files of earlier versions read as
// before, and earlier versions read what this one writes. It is written whole (WholeFile).
#pragma once

#include <QString>
#include <QVariantMap>

#include <compare>
#include <optional>

#include <sys/types.h>

namespace SettingsFile {

// A larger file is no settings file of this program's: it is taken for damaged.
inline constexpr qint64 kMaxBytes = 1024 * 1024;

enum class Kind { Missing, Regular, Other };

// What a name leads to (links followed), found without opening it. A dangling link or an
// unsearchable folder is Other, not Missing: nothing is made through it.
Kind KindOf(const QString &path);

// Which version of the file a name leads to: every replacement is a new file, so a file
// written by another copy differs from the one read, whatever its size and time.
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    qint64 modifiedNs = 0;
    bool operator==(const Stamp &) const = default;
};
Stamp StampOf(const QString &path);

struct Contents {
    QVariantMap values; // "Section/Name" to the value as QSettings reads it
    Stamp stamp;
};

// The file's values (none when it is missing), or nothing when it is no settings file that may
// be read: no regular file, unreadable, over kMaxBytes, or damaged (SettingsText::Parse).
std::optional<Contents> Read(const QString &path);

// Makes the folder and any missing folder above it, each for this user alone (0700), as the
// desktop's base directories ask; true when it is there.
bool MakeFolder(const QString &folder);

// Replaces the file (a link to a regular file is written through, as dotfile managers expect)
// with these values, whole or not at all (WholeFile); the new file keeps the old one's
// permissions, and is this user's alone when new. Nothing when it could not be written, or the
// values would make a file over kMaxBytes (which the next run would refuse) or hold a type the
// program never writes; else the new file's stamp.
std::optional<Stamp> Write(const QString &path, const QVariantMap &values);

} // namespace SettingsFile
