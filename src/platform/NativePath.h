// File names on this system are bytes. Qt 6 takes them for UTF-8 (QFile::decodeName, the
// application's arguments) and turns every byte that is not UTF-8 into U+FFFD, after which the
// name no longer names its file. These keep such a byte in the text as the lone surrogate
// U+DC80 + byte (as Python's "surrogateescape" does), so a name from the command line opens
// the same file again; UTF-8 names read as Qt reads them, save that a byte order mark at the start
// (which Qt drops) is kept.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace NativePath {

// Bytes of the system (a name, an argument) as text that keeps them all.
QString FromNative(QByteArrayView native);
// The bytes such a text stands for; UTF-8 for any other text.
QByteArray ToNative(const QString &path);
// The name as the user is shown it: a kept byte shows as U+FFFD.
QString ForDisplay(const QString &path);
// The byte that the text's unit at `at` keeps, or nothing when it is a character of its own.
std::optional<unsigned char> KeptByte(const QString &path, qsizetype at);

} // namespace NativePath
