// The text of the settings file, read by the program itself. Qt writes the file (QSettings,
// native format) and could read it back, but Qt's reading turns a value of any type it knows
// into that type: a value of nested lists (450 kB is enough) recurses until the stack is gone,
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

} // namespace SettingsText
