#include "format/ReadingFile.h"

#include "birth/Birth.h"
#include "birth/BirthZone.h"
#include "format/CodePage1252.h"
#include "format/RtfReader.h"
#include "format/Scrambler.h"
#include "language/EngineText.h"
#include "platform/NativePath.h"

#include <QCoreApplication>
#include <QFile>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ReadingFile {

namespace {
// One scrambled line in the single-byte code page.
void appendLine(QByteArray &block, const QString &value)
{
    for (const QChar ch : Scrambler::ScrambleText(value))
        block.append(static_cast<char>(CodePage1252::FromUnicode(ch)));
    block.append("\r\n");
}
// The unscrambled text of one stored line.
QString readLine(QByteArrayView line)
{
    QString scrambled;
    scrambled.reserve(line.size());
    for (const char byte : line)
        scrambled.append(CodePage1252::ToUnicode(static_cast<unsigned char>(byte)));
    return Scrambler::UnscrambleText(scrambled);
}

ReadResult refused(const QString &reason)
{
    ReadResult result;
    result.error = reason;
    return result;
}

// The reasons are shown to the user after "could not be opened as a Zelvane reading:".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ReadingFile)
};

QString noBlock()
{
    return Texts::tr("it holds no birth details at its end");
}

QString emptyFile()
{
    return Texts::tr("the file is empty");
}

// The four lines of birth details at a file's end, without their line ends.
struct DetailsBlock {
    std::array<QByteArrayView, 4> lines; // name, month, day, year
    qsizetype start = 0;                 // where in the tail the four lines start
};

// Finds the block in the file's end. tail: the end of the file, all of it when whole; rtf: the
// file starts as RTF.
std::optional<DetailsBlock> findBlock(QByteArrayView tail, bool whole, bool rtf)
{
    // The last four lines, each ending in a line feed (CR LF as written, LF alone accepted).
    DetailsBlock block;
    qsizetype end = tail.size();
    if (tail.isEmpty() || tail.back() != '\n')
        return std::nullopt;
    qsizetype start = 0;
    for (int i = 3; i >= 0; --i) {
        const qsizetype previous = end > 1 ? tail.lastIndexOf('\n', end - 2) : -1;
        if (previous < 0 && !(i == 0 && whole))
            return std::nullopt;
        start = previous + 1;
        QByteArrayView line = tail.sliced(start, end - 1 - start);
        if (line.endsWith('\r'))
            line.chop(1);
        block.lines[i] = line;
        end = start;
    }
    // Either the four lines alone, or after the RTF of the preview.
    if (!(whole && start == 0) && !rtf)
        return std::nullopt;
    block.start = start;
    return block;
}

// The entry the block's fields give, checked as a proceed checks typed input, or why not.
ReadResult checkFields(const DetailsBlock &block)
{
    // Control characters are dropped from the name as from a typed one: a file written before
    // names were cleaned of them still opens.
    const QString name =
        QString::fromStdString(modZelvane::AcceptedName(readLine(block.lines[0]).toStdString()));
    const std::string month = readLine(block.lines[1]).toStdString();
    const std::string day = readLine(block.lines[2]).toStdString();
    const std::string year = readLine(block.lines[3]).toStdString();
    const auto monthPosition = modZelvane::MonthPosition(month);
    if (!monthPosition)
        return refused(Texts::tr("its birth month is not one of the twelve month names"));
    const auto dayPosition = modZelvane::DayPosition(day);
    if (!dayPosition)
        return refused(Texts::tr("its birth day is not a day from 1 to 31"));
    const auto yearPosition = modZelvane::YearPosition(year);
    if (!yearPosition)
        return refused(Texts::tr("its birth year is not a year from %1 to %2")
                           .arg(modZelvane::kFirstListYear)
                           .arg(modZelvane::kLastListYear));
    // Earlier versions took 29 February 1900 and saved it: such a file opens as it did.
    switch (modZelvane::ValidateBirthDate(name.toStdString(), *monthPosition, *dayPosition, year,
                                          modZelvane::LeapYearRule::EveryFourthYear)) {
    case modZelvane::DateCheck::Accepted:
        break;
    case modZelvane::DateCheck::MissingName:
        return refused(Texts::tr("it holds no name"));
    case modZelvane::DateCheck::BadFebruaryDay:
    case modZelvane::DateCheck::BadThirtyDayMonth:
        return refused(Texts::tr("its birth date, %1 %2, %3, does not exist")
                           .arg(EngineText::RulesText(month), QString::fromStdString(day),
                                QString::fromStdString(year)));
    }
    ReadResult result;
    result.entry = Entry{name, *monthPosition, *dayPosition, *yearPosition, QString(), QString()};
    return result;
}

bool startsAsRtf(QByteArrayView head)
{
    return head.startsWith("{\\rtf");
}

// The text before the birth details, less the line break the writer puts between them.
QByteArrayView textPart(QByteArrayView beforeBlock)
{
    if (beforeBlock.endsWith("\r\n"))
        beforeBlock.chop(2);
    else if (beforeBlock.endsWith('\n'))
        beforeBlock.chop(1);
    return beforeBlock;
}

// The time and place kept in the text's last destination: where it stands, counted from the
// text's end, and what it holds.
struct BirthTag {
    qsizetype fromEnd = 0; // the tag's first byte, counted back from the text's end
    qsizetype length = 0;
    QString time;
    QString zone;
};

// The tag that stands last in the RTF, just before its closing brace (line ends and blanks
// may follow), or nothing. textEnd: the text's end, all of it or its last part.
std::optional<BirthTag> findBirthTag(QByteArrayView textEnd)
{
    const QByteArrayView marker(kBirthDestination);
    const qsizetype at = textEnd.lastIndexOf(marker);
    if (at < 0)
        return std::nullopt;
    const qsizetype close = textEnd.indexOf('}', at);
    if (close < 0 || textEnd.sliced(close + 1).trimmed() != "}")
        return std::nullopt;
    const QList<QByteArray> parts =
        textEnd.sliced(at + marker.size(), close - at - marker.size()).toByteArray().split(' ');
    if (parts.size() != 2)
        return std::nullopt;
    BirthTag tag;
    tag.fromEnd = textEnd.size() - at;
    tag.length = close + 1 - at;
    tag.time = parts[0] == "-" ? QString() : QString::fromLatin1(parts[0]);
    tag.zone = parts[1] == "-" ? QString() : QString::fromLatin1(parts[1]);
    return tag;
}

// The entry with the tag's time and place, when this computer can use them.
void takeBirthTag(ReadResult &result, const BirthTag &tag)
{
    if (!tag.time.isEmpty() && !Birth::ParseTime(tag.time)) {
        result.birthError = Texts::tr("its time of birth, %1, is not a time").arg(tag.time);
        return;
    }
    if (!tag.zone.isEmpty() && !BirthZone::IsDatabaseName(tag.zone.toLatin1())) {
        result.birthError =
            Texts::tr("its place of birth, %1, is not a time zone this computer knows")
                .arg(tag.zone);
        return;
    }
    result.entry->time = tag.time;
    result.entry->zone = tag.zone;
}

// The text without the tag.
QByteArray withoutBirthTag(QByteArrayView text, const std::optional<BirthTag> &tag)
{
    if (!tag || tag->fromEnd > text.size())
        return text.toByteArray();
    const qsizetype at = text.size() - tag->fromEnd;
    return text.first(at).toByteArray() + text.sliced(at + tag->length).toByteArray();
}

QString tooLarge()
{
    return Texts::tr("it is larger than %1 MiB").arg(kMaxSavedTextBytes / (1024 * 1024));
}

// Keeps the saved text that stands before the four lines when it is small enough and the
// reader takes it, or says why not.
void takeSavedText(ReadResult &result, QByteArrayView beforeBlock,
                   const std::optional<BirthTag> &tag)
{
    const QByteArray text = withoutBirthTag(textPart(beforeBlock), tag);
    if (text.size() > kMaxSavedTextBytes) {
        result.textError = tooLarge();
        return;
    }
    const RtfReader::Result read = RtfReader::Check(text);
    if (read.ok)
        result.savedRtf = text;
    else
        result.textError = read.error;
}

// Why a file of this type is no reading, or nothing for a regular file.
std::optional<QString> typeRefusal(const struct stat &status)
{
    if (S_ISREG(status.st_mode))
        return std::nullopt;
    if (S_ISDIR(status.st_mode))
        return Texts::tr("it is a folder");
    // A pipe or a device could block or never end.
    return Texts::tr("it is not a regular file");
}

// Why the system would not open or look at the file, in the user's words.
QString openRefusal(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return Texts::tr("it does not exist");
    case ELOOP:
        return Texts::tr("its symbolic links lead round in a loop");
    default:
        return Texts::tr("it cannot be read (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

// Opens a regular file for reading into `file` without ever waiting, or says why not. A device
// named directly is not opened at all (opening one can do something, such as take a serial
// line); one that takes the name's place between that look and the opening, or a pipe, is
// opened without blocking and refused by what the open descriptor is.
std::optional<QString> openRegularFile(QFile &file, const QString &path)
{
    const QByteArray native = NativePath::ToNative(path);
    struct stat status {};
    if (::stat(native.constData(), &status) != 0)
        return openRefusal(errno);
    if (auto refusal = typeRefusal(status))
        return refusal;
    const int descriptor = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return openRefusal(errno);
    std::optional<QString> refusal;
    if (::fstat(descriptor, &status) != 0)
        refusal = openRefusal(errno);
    else
        refusal = typeRefusal(status);
    // O_NONBLOCK means nothing for a regular file's reads, so it stays.
    if (refusal || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return refusal ? refusal : Texts::tr("it cannot be read (%1)").arg(file.errorString());
    }
    return std::nullopt;
}
} // namespace

QByteArray BirthDetailsBlock(const modZelvane::BirthDetails &details)
{
    QByteArray block;
    appendLine(block, QString::fromStdString(details.strUserName));
    appendLine(block, QString::fromStdString(details.strBirthMonth));
    appendLine(block, QString::number(details.intBirthDay));
    appendLine(block, QString::number(details.intBirthYear));
    return block;
}

QString FileNameOf(const QString &text)
{
    QString name = text.simplified();
    for (QChar &ch : name) {
        if (QStringView(u"/\\:*?\"<>|").contains(ch) || ch.category() == QChar::Other_Control)
            ch = u'_';
    }
    name.truncate(name.size() > 100 && name.at(99).isHighSurrogate() ? 99 : 100);
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    return name;
}

QString SuggestedName(const modZelvane::BirthDetails &details, const QString &suffix)
{
    QString name = FileNameOf(QString::fromStdString(details.strUserName));
    // The sign as the user names it: the name is only proposed in a dialog.
    const QString sign = EngineText::SignText(details.strSunSign);
    // A file name has at most 255 bytes (UTF-8 on this system): a long name, of three bytes a
    // character in many scripts, gives way.
    const QString tail =
        (sign.isEmpty() ? QString() : QStringLiteral(" - ") + sign) + u'.' + suffix;
    qsizetype room = 255 - tail.toUtf8().size();
    qsizetype kept = 0;
    while (kept < name.size()) {
        const qsizetype units = name.at(kept).isHighSurrogate() && kept + 1 < name.size() ? 2 : 1;
        const qsizetype bytes = name.sliced(kept, units).toUtf8().size();
        if (bytes > room)
            break;
        room -= bytes;
        kept += units;
    }
    name.truncate(kept);
    while (name.endsWith(u' '))
        name.chop(1);
    QString stem = name.isEmpty()   ? sign
                   : sign.isEmpty() ? name
                                    : name + QStringLiteral(" - ") + sign;
    if (stem.isEmpty())
        stem = Texts::tr("Reading");
    return stem + u'.' + suffix;
}

QByteArray WithBirthMoment(const QByteArray &rtf, const modZelvane::BirthDetails &details)
{
    const qsizetype close = rtf.lastIndexOf('}');
    if ((details.strBirthTime.empty() && details.strBirthZone.empty()) || close < 0)
        return rtf;
    const auto part = [](const std::string &value) {
        return value.empty() ? QByteArray("-") : QByteArray::fromStdString(value);
    };
    const QByteArray tag = QByteArray(kBirthDestination) + part(details.strBirthTime) + ' ' +
                           part(details.strBirthZone) + '}';
    return rtf.first(close) + tag + rtf.sliced(close);
}

QByteArray Content(const QByteArray &rtf, const modZelvane::BirthDetails &details)
{
    return WithBirthMoment(rtf, details) + "\r\n" + BirthDetailsBlock(details);
}

ReadResult Parse(const QByteArray &content)
{
    if (content.isEmpty())
        return refused(emptyFile());
    const bool rtf = startsAsRtf(content);
    const std::optional<DetailsBlock> block = findBlock(content, true, rtf);
    if (!block)
        return refused(noBlock());
    ReadResult result = checkFields(*block);
    if (result.entry && rtf) {
        const QByteArrayView text = textPart(QByteArrayView(content).first(block->start));
        const std::optional<BirthTag> tag = findBirthTag(text);
        if (tag)
            takeBirthTag(result, *tag);
        takeSavedText(result, QByteArrayView(content).first(block->start), tag);
    }
    return result;
}

ReadResult Read(const QString &path)
{
    QFile file;
    if (const std::optional<QString> refusal = openRegularFile(file, path))
        return refused(*refusal);
    const qint64 size = file.size();
    if (size == 0)
        return refused(emptyFile());
    const QByteArray head = file.read(8);
    const qint64 start = qMax<qint64>(0, size - kTailBytes);
    QByteArray tail;
    if (file.seek(start))
        tail = file.read(size - start);
    if (file.error() != QFileDevice::NoError)
        return refused(Texts::tr("it cannot be read (%1)").arg(file.errorString()));
    // Less than its size: the file was cut short (or emptied) after it was opened.
    if (head.size() < qMin<qint64>(size, 8) || tail.size() < size - start)
        return refused(Texts::tr("it became shorter while it was being read"));
    const bool rtf = startsAsRtf(head);
    const std::optional<DetailsBlock> block = findBlock(tail, start == 0, rtf);
    if (!block)
        return refused(noBlock());
    ReadResult result = checkFields(*block);
    if (!result.entry || !rtf)
        return result;
    // The time and place stand at the text's end, in hand with the tail whatever the text's
    // size.
    const std::optional<BirthTag> tag =
        findBirthTag(textPart(QByteArrayView(tail).first(block->start)));
    if (tag)
        takeBirthTag(result, *tag);
    // The saved text is everything before the four lines: in hand already when the whole file
    // was read as its end; otherwise read now, and only a bounded one.
    if (start == 0) {
        takeSavedText(result, QByteArrayView(tail).first(block->start), tag);
        return result;
    }
    const qint64 blockOffset = start + block->start;
    if (blockOffset > kMaxSavedTextBytes + 2) {
        result.textError = tooLarge();
        return result;
    }
    QByteArray beforeBlock;
    if (file.seek(0))
        beforeBlock = file.read(blockOffset);
    if (beforeBlock.size() != blockOffset)
        result.textError = Texts::tr("it became shorter while it was being read");
    else
        takeSavedText(result, beforeBlock, tag);
    return result;
}

EntryBirth BirthOf(const Entry &entry)
{
    EntryBirth birth;
    birth.details = modZelvane::AcceptBirthDetails(
        entry.name.toStdString(), modZelvane::kMonthNames[entry.monthPosition],
        std::to_string(entry.dayPosition + 1),
        std::to_string(modZelvane::kFirstListYear + entry.yearPosition));
    birth.refusal = Birth::Complete(birth.details, entry.time, entry.zone);
    if (birth.refusal)
        Birth::Complete(birth.details, QString(), QString());
    return birth;
}

} // namespace ReadingFile
