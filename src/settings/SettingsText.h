// The text of the settings file, read and composed by the program itself, in the form Qt's
// QSettings writes (native format), so that Qt's reader, and every earlier version of the
// program, reads what it writes. Qt's own reading turns a value of any type it knows into that
// type: a value of nested lists (450 kB is enough) recurses until the stack is gone,
// and an image value decodes the picture, seconds and hundreds of megabytes at every start.
// The program only ever writes text, lists of text and the bytes of a file name, so only those
// are read; a file holding anything else, or lines no writer of Qt's format makes, is damaged.
#pragma once

#include <QByteArrayView>
#include <QVariantMap>

#include <optional>

namespace SettingsText {

// Values past these make a damaged file: the program keeps a handful of keys and at most
// eight names in a list.
inline constexpr int kMaxKeys = 1024;
inline constexpr int kMaxListItems = 1024;

// "Section/Name" to the value as QSettings would read it (QString, QStringList, QByteArray,
// a QVariantList of those, or an invalid QVariant for "@Invalid()"), except that a byte of a
// value that is not UTF-8 is kept as NativePath keeps it, not turned into U+FFFD. Nothing when
// the file is damaged.
std::optional<QVariantMap> Parse(QByteArrayView text);

// The file's text for these values, as Qt's writer makes it: a section per part of a key before
// its first "/", keys and values escaped as Qt escapes them. A list of one item is written as
// that item. Nothing when a value is of a type the program never writes (only text, numbers,
// bytes and lists of text and bytes).
std::optional<QByteArray> Compose(const QVariantMap &values);

} // namespace SettingsText
