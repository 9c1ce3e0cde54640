// The texts of an entry of File > Open Recent. A name can be anything the file system allows: a
// megabyte long (Qt lays the label out whole, for seconds, each time the menu opens), or holding
// a tab (the menu shows what follows a tab in the shortcut column) or another control character.
// The label is shortened in the middle to a bounded width, with control characters shown as
// spaces; the tool tip holds the whole path of any name the system can open.
#pragma once

#include <QString>

class QFontMetrics;

namespace RecentMenuText {

// Laid out at most, before the label is elided to its width.
inline constexpr qsizetype kMaxLabelChars = 200;
// The widest label, in average characters of the menu's font.
inline constexpr int kLabelWidthChars = 80;
// A longer path (PATH_MAX) opens nothing; it is shortened in the middle.
inline constexpr qsizetype kMaxToolTipChars = 4096;

// "&1 Ann Lee - Aries.zod  (/home/ann)": the entry's number as its mnemonic, ampersands of the
// name shown as themselves.
QString Label(qsizetype number, const QString &path, const QFontMetrics &metrics);
// The whole path, as rich text that shows it as typed.
QString ToolTip(const QString &path);

} // namespace RecentMenuText
