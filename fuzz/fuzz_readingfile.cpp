// The reading file's parser on any content: it ends, and the details of a file it accepts,
// written again as the file's block of four lines (alone and after RTF), parse to the same
// details; after RTF, with the same time and place of birth.
#include "Check.h"
#include "engine/SunSign.h"
#include "format/ReadingFile.h"

#include <cstddef>
#include <cstdint>

namespace {

QString shown(const ReadingFile::Entry &entry)
{
    return QStringLiteral("name \"%1\" (%2 characters), month %3, day %4, year %5, time %6, "
                          "zone %7")
        .arg(entry.name)
        .arg(entry.name.size())
        .arg(entry.monthPosition)
        .arg(entry.dayPosition)
        .arg(entry.yearPosition)
        .arg(entry.time, entry.zone);
}

// withMoment: the content can hold the time and place (it has RTF).
void checkSameEntry(const QByteArray &content, const ReadingFile::Entry &expected, bool withMoment)
{
    const ReadingFile::ReadResult again = ReadingFile::Parse(content);
    FUZZ_CHECK(again.entry, again.error + u'\n' + shown(expected));
    FUZZ_CHECK(again.entry->name == expected.name &&
                   again.entry->monthPosition == expected.monthPosition &&
                   again.entry->dayPosition == expected.dayPosition &&
                   again.entry->yearPosition == expected.yearPosition &&
                   (!withMoment ||
                    (again.entry->time == expected.time && again.entry->zone == expected.zone)),
               shown(*again.entry) + QStringLiteral("\ninstead of\n") + shown(expected));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray content(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const ReadingFile::ReadResult read = ReadingFile::Parse(content);
    FUZZ_CHECK(read.entry.has_value() == read.error.isEmpty(), read.error);
    if (!read.entry)
        return 0;
    const ReadingFile::Entry &entry = *read.entry;
    FUZZ_CHECK(entry.monthPosition >= 0 && entry.monthPosition < 12 && entry.dayPosition >= 0 &&
                   entry.dayPosition < 31 && entry.yearPosition >= 0 &&
                   entry.yearPosition <= modZelvane::kLastListYear - modZelvane::kFirstListYear,
               shown(entry));

    modZelvane::BirthDetails details;
    details.strUserName = entry.name.toStdString();
    details.strBirthMonth = std::string(modZelvane::kMonthNames[entry.monthPosition]);
    details.intBirthDay = static_cast<std::int16_t>(entry.dayPosition + 1);
    details.intBirthYear =
        static_cast<std::int16_t>(modZelvane::kFirstListYear + entry.yearPosition);
    details.strBirthTime = entry.time.toStdString();
    details.strBirthZone = entry.zone.toStdString();
    checkSameEntry(ReadingFile::BirthDetailsBlock(details), entry, false);
    checkSameEntry(ReadingFile::Content("{\\rtf1 text\\par}", details), entry, true);
    return 0;
}
