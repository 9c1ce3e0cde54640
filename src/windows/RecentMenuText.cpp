#include "windows/RecentMenuText.h"

#include "platform/NativePath.h"

#include <QDir>
#include <QFontMetrics>
#include <QTextDocument>

namespace RecentMenuText {

namespace {
// The text with its middle cut out down to `limit` characters (U+2026 in its place), in time
// that depends on the limit, not on the text; a character outside the BMP stays whole.
QString cutMiddle(QStringView text, qsizetype limit)
{
    if (text.size() <= limit)
        return text.toString();
    qsizetype head = limit / 2;
    qsizetype tail = limit - head - 1;
    if (text.at(head - 1).isHighSurrogate())
        --head;
    if (text.at(text.size() - tail).isLowSurrogate())
        --tail;
    return text.first(head).toString() + QChar(0x2026) + text.last(tail).toString();
}

// As shown: a byte kept from a name that is not UTF-8 as U+FFFD, a control character (and a
// line or paragraph separator) as a space.
QString shown(const QString &text)
{
    QString result = NativePath::ForDisplay(text);
    for (QChar &c : result) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return result;
}
} // namespace

QString Label(qsizetype number, const QString &path, const QFontMetrics &metrics)
{
    // The list holds clean absolute paths: the name follows the last separator. Found without
    // QFileInfo, which takes tens of milliseconds over a megabyte.
    const QStringView whole(path);
    const qsizetype slash = whole.lastIndexOf(u'/');
    const QStringView folder = whole.first(slash == 0 ? 1 : qMax<qsizetype>(slash, 0));
    const QString text = cutMiddle(whole.sliced(slash + 1), kMaxLabelChars) +
                         QStringLiteral("  (") +
                         QDir::toNativeSeparators(cutMiddle(folder, kMaxLabelChars)) + u')';
    QString label = metrics.elidedText(shown(cutMiddle(text, kMaxLabelChars)), Qt::ElideMiddle,
                                       kLabelWidthChars * metrics.averageCharWidth());
    label.replace(u'&', QStringLiteral("&&"));
    return QStringLiteral("&%1 ").arg(number) + label;
}

QString ToolTip(const QString &path)
{
    return Qt::convertFromPlainText(
        shown(cutMiddle(QDir::toNativeSeparators(path), kMaxToolTipChars)));
}

} // namespace RecentMenuText
