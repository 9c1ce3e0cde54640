// A file written whole or not at all, and only ever in place of a regular file: the reading
// file, the PDF and the settings all go through here. The content goes into a new file beside
// the one it replaces, synced to disk, which then takes the old one's place in one step: a full
// disk or any failure leaves the old file as it was. Through a link, the file the link leads to
// gets the content and the link stays (SaveTarget::Find); a folder, device, pipe or socket is
// never replaced, nor opened.
//
// The temporary file has a short name of its own, so a name as long as the system allows can be
// saved. The old file's permissions go to the new one where the file system keeps permissions;
// where it cannot swap, a plain rename replaces a regular file.
//
// This does by hand what QSaveFile does, because QSaveFile (Qt 6.4) follows a link at the name
// by itself as it opens and then replaces whatever the link led to, pipes and devices included:
// a name looked at first and swapped for a link between that look and QSaveFile's own is not
// safe. Here the new file is swapped with the old in one step (renameat2, RENAME_EXCHANGE) and
// the old one, now under the new file's name, is only deleted when it is a regular file;
// anything else is swapped back.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include <sys/types.h>

namespace WholeFile {

// Nothing when written; otherwise why not: SaveTarget's refusal or the system's reason. A new
// file is made with `newFileMode` (less the umask); one in place of an older file has the older
// one's permissions.
std::optional<QString> Write(const QString &path, const QByteArray &content,
                             mode_t newFileMode = 0666);

// The two calls file systems answer each in their own way (FAT has no permissions to set, some
// FUSE file systems refuse the swap or take it for a plain rename). Tests replace them to play
// such a file system; the program always uses the default ones.
struct SystemCalls {
    int (*changeMode)(int descriptor, mode_t mode);
    int (*renameAt2)(int fromFolder, const char *from, int toFolder, const char *to,
                     unsigned flags);
};
SystemCalls DefaultSystemCalls();
// Puts these in use; returns the ones in use before.
SystemCalls ReplaceSystemCalls(const SystemCalls &replacement);

} // namespace WholeFile
