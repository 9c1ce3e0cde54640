// Opening a reading file, whichever way it comes (File > Open Reading..., Open Recent, a drop,
// the command line, a hand-over): the open dialog, the file read, and what the user is told of a
// file refused or of a saved text that cannot be read. The main window shows the reading
// (frmMain::openReadingFile, the one path all of them take).
#pragma once

#include "format/ReadingFile.h"

#include <QString>

#include <optional>

class QWidget;
class SettingsStore;

namespace ReadingOpener {

// The open dialog through the seam, starting in this folder (the toolkit's choice when empty);
// the file chosen, or nothing.
std::optional<QString> AskPath(QWidget *window, const QString &folder);

// The file's reading. A file that holds none is taken off the recent readings (when there are
// settings) and the user is told why, the file named; then nothing comes back.
std::optional<ReadingFile::ReadResult> Read(QWidget *window, const QString &path,
                                            SettingsStore *settings);

// Once the reading is shown: tells the user when its saved text could not be read, so that the
// reading made for its details stands in, and when its time and place of birth could not be
// used.
void TellUnreadableText(QWidget *window, const QString &path, const ReadingFile::ReadResult &read);

} // namespace ReadingOpener
