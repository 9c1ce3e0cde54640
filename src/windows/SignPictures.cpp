#include "SignPictures.h"

#include <QPainter>
#include <QSvgRenderer>

#include <array>

namespace SignPictures {

namespace {
constexpr std::array<const char *, kCount> kNames{"aries",       "taurus",    "gemini",   "cancer",
                                                  "leo",         "virgo",     "libra",    "scorpio",
                                                  "sagittarius", "capricorn", "aquarius", "pisces"};
}

QString key(int number)
{
    if (number < 1 || number > kCount)
        return QString();
    return QLatin1String(kNames[number - 1]) + QStringLiteral(".jpg");
}

QPixmap picture(int number)
{
    if (number < 1 || number > kCount)
        return QPixmap();
    QSvgRenderer renderer(QStringLiteral(":/signs/%1.svg").arg(QLatin1String(kNames[number - 1])));
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

} // namespace SignPictures
