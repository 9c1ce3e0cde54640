// A file written whole or not at all, and only ever in place of a regular file. The content
// goes into a new file beside the one it replaces, synced to disk, which then takes the old
// one's place in one step: a full disk or any failure leaves the old file as it was. Through a
// link, the file the link leads to gets the content and the link stays (SaveTarget::Find);
// a folder, device, pipe or socket is never replaced, nor opened.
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

namespace WholeFile {

// Nothing when written; otherwise why not: SaveTarget's refusal or the system's reason.
std::optional<QString> Write(const QString &path, const QByteArray &content);

} // namespace WholeFile
