// The 1 MiB texts both link benchmarks use: ordinary prose with links, and the texts that make a
// naive link finder rescan or recount, or Qt's line breaking crawl (a run with no line-break
// opportunity: closing brackets, or words joined by no-break spaces or joiners).
#pragma once

#include <QString>

#include <array>
#include <utility>

namespace PastedTexts {

inline constexpr qsizetype kMiB = 1 << 20;

inline QString repeatedTo(const QString &piece, qsizetype size)
{
    QString text = piece.repeated(size / piece.size() + 1);
    text.truncate(size);
    return text;
}

// Name and text, ordinary prose first.
inline std::array<std::pair<const char *, QString>, 6> all()
{
    return {{
        {"ordinary text", repeatedTo(QStringLiteral("Your lucky day is Tuesday; read more at "
                                                    "https://www.example.com/signs/aries (the "
                                                    "page) or www.example.org. Then rest.\n"),
                                     kMiB)},
        {"\"www.!\" repeated", repeatedTo(QStringLiteral("www.!"), kMiB)},
        {"\"(http://)\" repeated", repeatedTo(QStringLiteral("(http://)"), kMiB)},
        {"\"http://a\" and 1 MiB of \")\"", QStringLiteral("http://a") + QString(kMiB, u')')},
        {"words joined by no-break spaces",
         repeatedTo(QStringLiteral("Your\u00a0lucky\u2007day\u202fis\u00a0Tuesday\u00a0"), kMiB)},
        {"words joined by joiners",
         repeatedTo(QStringLiteral("Your\u2060lucky\ufeffday\u200dis\u2060Tuesday\u2060"), kMiB)},
    }};
}

} // namespace PastedTexts
