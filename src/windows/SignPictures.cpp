/*
 * Draws a sign's picture from its SVG resource, with the sign's printed name swapped for the
 * user's language, and gives each picture its list key; both take numbers 1 to 12 in kNames order,
 * and 0 or 13 give an empty key or a null pixmap.
 */
#include "windows/SignPictures.h"

#include "engine/SignTable.h"
#include "language/EngineText.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <array>
#include <cmath>

namespace SignPictures {

namespace {
constexpr std::array<const char *, kCount> kNames{"aries",       "taurus",    "gemini",   "cancer",
                                                  "leo",         "virgo",     "libra",    "scorpio",
                                                  "sagittarius", "capricorn", "aquarius", "pisces"};
}

QString Key(int number)
{
    if (number < 1 || number > kCount)
        return QString();
    return QLatin1String(kNames[number - 1]) + QStringLiteral(".jpg");
}

QPixmap Picture(int number, int size, qreal devicePixelRatio)
{
    if (number < 1 || number > kCount)
        return QPixmap();
    const QString name = QLatin1String(kNames[number - 1]);
    QFile file(QStringLiteral(":/signs/%1.svg").arg(name));
    // If the resource does not open, the SVG stays empty and a transparent pixmap is still
    // returned.
    QByteArray svg = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // The picture names its sign in capitals, in the user's language.
    const QString shown =
        EngineText::SignText(modZelvane::SignTable[static_cast<size_t>(number - 1)].SignName)
            .toUpper();
    // The name is replaced only where it stands alone as text, as in >LEO<; the translated name is
    // escaped so a character such as & keeps the markup valid.
    svg.replace('>' + name.toUpper().toLatin1() + '<', '>' + shown.toHtmlEscaped().toUtf8() + '<');
    QSvgRenderer renderer(svg);
    // At size 200 and ratio 1.5 the pixmap is 300 pixels square; the ratio set below makes it lay
    // out as 200.
    const int pixels = static_cast<int>(std::lround(size * devicePixelRatio));
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace SignPictures
