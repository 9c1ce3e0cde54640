#include "BirthDetailsBuilders.h"
#include "FileKinds.h"
#include "SavedReadings.h"
#include "TestFiles.h"
#include "engine/SunSign.h"
#include "format/ReadingFile.h"
#include "format/RtfReader.h"
#include "platform/NativePath.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// The reading file: the reader against the writer: what the program saves reads back, in both
// forms of the file, and only the file's end is ever read (how it is written whole:
// tst_wholefile).
class TestReadingFile : public QObject {
    Q_OBJECT
private slots:
    void suggestedNameFitsAFileName_data();
    void suggestedNameFitsAFileName();
    void controlCharactersCannotBreakTheDetailsBlock();
    void writtenFileReadsBack_data();
    void writtenFileReadsBack();
    void contentThatIsNoReadingIsRefused_data();
    void contentThatIsNoReadingIsRefused();
    void fileThatIsNoReadingIsRefused_data();
    void fileThatIsNoReadingIsRefused();
    void hugeFileReadsOnlyItsEnd_data();
    void hugeFileReadsOnlyItsEnd();
    void savedTextUpToTheLimitIsTaken_data();
    void savedTextUpToTheLimitIsTaken();
    void pipeSwappedInIsRefusedAtOnce();
    void fileCutShortWhileReadSaysSo();
    void nativeNamesComeBackWhole_data();
    void nativeNamesComeBackWhole();
    void timeAndPlaceTravelWithTheText_data();
    void timeAndPlaceTravelWithTheText();

private:
    QTemporaryDir m_dir;
};

namespace {

const QString kNoDetails = QStringLiteral("it holds no birth details at its end");
const QString kNoMonth = QStringLiteral("its birth month is not one of the twelve month names");

// The four lines alone, as the program's first design wrote them.
QByteArray linesOnly(const std::string &name, const std::string &month, int day, int year)
{
    return ReadingFile::BirthDetailsBlock(StatedDetails(name, month, day, year));
}
} // namespace

void TestReadingFile::writtenFileReadsBack_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("readName");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("year");
    QTest::newRow("plain") << "Ann Lee"
                           << "Ann Lee"
                           << "December"
                           << "25"
                           << "1980";
    QTest::newRow("accents") << "Zoë Ångström"
                             << "Zoë Ångström"
                             << "March"
                             << "1"
                             << "1900";
    // The RTF escapes these; the block after it stores them as they are.
    QTest::newRow("RTF specials") << "{Jo}\\Ann \\par"
                                  << "{Jo}\\Ann \\par"
                                  << "February"
                                  << "29"
                                  << "1904";
    // Not a day of the calendar, but earlier versions saved it: their files still open.
    QTest::newRow("29 February 1900") << "Ann"
                                      << "Ann"
                                      << "February"
                                      << "29"
                                      << "1900";
    // The scrambler has no room above 250: such letters are not stored.
    QTest::newRow("beyond the scrambler") << "Jÿrgen"
                                          << "Jrgen"
                                          << "May"
                                          << "9"
                                          << "2050";
    // The longest name the scrambler keeps still lies inside the end that is read.
    QTest::newRow("longest name") << QString(32767, u'n') << QString(32767, u'n') << "June"
                                  << "30"
                                  << "1999";
}

void TestReadingFile::writtenFileReadsBack()
{
    QFETCH(QString, name);
    QFETCH(QString, readName);
    QFETCH(QString, month);
    QFETCH(QString, day);
    QFETCH(QString, year);
    const modZelvane::BirthDetails details = modZelvane::AcceptBirthDetails(
        name.toStdString(), month.toStdString(), day.toStdString(), year.toStdString());
    const QByteArray block = ReadingFile::BirthDetailsBlock(details);
    const QByteArray ours = SavedReading(details);
    for (const QByteArray &content : {ours, block, LfOnly(ours)}) {
        const QString path = m_dir.filePath(QStringLiteral("reading.zod"));
        QVERIFY(!WholeFile::Write(path, content));
        const ReadingFile::ReadResult read = ReadingFile::Read(path);
        QVERIFY2(read.entry, qPrintable(read.error));
        QCOMPARE(read.entry->name, readName);
        QCOMPARE(modZelvane::kMonthNames[read.entry->monthPosition], month.toStdString());
        QCOMPARE(read.entry->dayPosition + 1, day.toInt());
        QCOMPARE(read.entry->yearPosition + modZelvane::kFirstListYear, year.toInt());
        QCOMPARE(ReadingFile::Parse(content).entry->name, readName);
    }
}

void TestReadingFile::contentThatIsNoReadingIsRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(static_cast<char>((i * 37) % 256));

    QTest::newRow("RTF without details") << QByteArray("{\\rtf1\\ansi Hello}\r\n") << kNoDetails;
    QTest::newRow("text before the four lines")
        << QByteArray("notes\r\n" + linesOnly("Ann", "May", 5, 1980)) << kNoDetails;
    QTest::newRow("three lines") << linesOnly("Ann", "May", 5, 1980).mid(5) << kNoDetails;
    QTest::newRow("binary garbage") << garbage << kNoDetails;
    const QByteArray garbageLine("\x00\xfe\x81\x7f\r\n", 6);
    QTest::newRow("four lines of binary garbage") << garbageLine.repeated(4) << kNoMonth;
    QTest::newRow("unknown month") << linesOnly("Ann", "Smarch", 5, 1980) << kNoMonth;
    QTest::newRow("month in small letters")
        << SavedReading(AcceptedDetails("Ann", "May", 5, 1980))
               .replace(linesOnly("Ann", "May", 5, 1980), linesOnly("Ann", "may", 5, 1980))
        << kNoMonth;
    QTest::newRow("saved before any reading") << linesOnly("", "", 0, 0) << kNoMonth;
    QTest::newRow("day 32") << linesOnly("Ann", "May", 32, 1980)
                            << "its birth day is not a day from 1 to 31";
    QTest::newRow("year 1899") << linesOnly("Ann", "May", 5, 1899)
                               << "its birth year is not a year from 1900 to 2050";
    QTest::newRow("blank name") << linesOnly("   ", "May", 5, 1980) << "it holds no name";
    QTest::newRow("29 February 2001") << linesOnly("Ann", "February", 29, 2001)
                                      << "its birth date, February 29, 2001, does not exist";
    QTest::newRow("31 April") << linesOnly("Ann", "April", 31, 1980)
                              << "its birth date, April 31, 1980, does not exist";
    QTest::newRow("empty file") << QByteArray() << "the file is empty";
}

// The parser and the file reader refuse such content alike, with the same reason.
void TestReadingFile::contentThatIsNoReadingIsRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const ReadingFile::ReadResult parsed = ReadingFile::Parse(content);
    QVERIFY(!parsed.entry);
    QCOMPARE(parsed.error, reason);
    const ReadingFile::ReadResult read =
        ReadingFile::Read(WriteTestFile(m_dir.filePath(QStringLiteral("refused.zod")), content));
    QVERIFY(!read.entry);
    QCOMPARE(read.error, reason);
}

void TestReadingFile::fileThatIsNoReadingIsRefused_data()
{
    QTest::addColumn<FileKind>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder") << FileKind::Folder << "it is a folder";
    QTest::newRow("missing") << FileKind::Missing << "it does not exist";
    QTest::newRow("pipe") << FileKind::Pipe << "it is not a regular file";
    QTest::newRow("link to a device") << FileKind::LinkToDevice << "it is not a regular file";
    QTest::newRow("links in a loop")
        << FileKind::LinksInALoop << "its symbolic links lead round in a loop";
    QTest::newRow("unreadable") << FileKind::Unreadable << "it cannot be read (Permission denied)";
}

void TestReadingFile::fileThatIsNoReadingIsRefused()
{
    QFETCH(FileKind, kind);
    QFETCH(QString, reason);
    if (kind == FileKind::Unreadable && ::geteuid() == 0)
        QSKIP("the superuser reads every file");
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("refused.zod"));
    QVERIFY(MakeFileKind(kind, path, linesOnly("Ann", "May", 5, 1980)));
    const ReadingFile::ReadResult read = ReadingFile::Read(path);
    QVERIFY(!read.entry);
    QCOMPARE(read.error, reason);
}

void TestReadingFile::hugeFileReadsOnlyItsEnd_data()
{
    QTest::addColumn<QByteArray>("end");
    QTest::addColumn<bool>("opens");
    modZelvane::BirthDetails details =
        modZelvane::AcceptBirthDetails("Ann Lee", "July", "4", "1976");
    QTest::newRow("a reading") << QByteArray("}\r\n" + ReadingFile::BirthDetailsBlock(details))
                               << true;
    QTest::newRow("no reading") << QByteArray("plain text without the details\n") << false;
}

// A gigabyte file (sparse, so the test stays cheap) opens or is refused at once.
void TestReadingFile::hugeFileReadsOnlyItsEnd()
{
    QFETCH(QByteArray, end);
    QFETCH(bool, opens);
    const QString path = m_dir.filePath(QStringLiteral("huge.zod"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("{\\rtf1\\ansi ");
    QVERIFY(file.resize(qint64(1) << 30));
    QVERIFY(file.seek(file.size()));
    file.write(end);
    file.close();

    QElapsedTimer timer;
    timer.start();
    const ReadingFile::ReadResult read = ReadingFile::Read(path);
    QVERIFY2(timer.elapsed() < 250, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(bool(read.entry), opens);
    if (opens)
        QCOMPARE(read.entry->name, QStringLiteral("Ann Lee"));
    QFile::remove(path);
}

void TestReadingFile::savedTextUpToTheLimitIsTaken_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("textError");
    QTest::newRow("as large as taken") << ReadingFile::kMaxSavedTextBytes << QString();
    QTest::newRow("a byte larger")
        << ReadingFile::kMaxSavedTextBytes + 1 << QStringLiteral("it is larger than 1 MiB");
}

// The details open either way; the text up to the limit comes with them.
void TestReadingFile::savedTextUpToTheLimitIsTaken()
{
    QFETCH(qint64, size);
    QFETCH(QString, textError);
    QByteArray rtf("{\\rtf1 ");
    rtf += QByteArray(size - rtf.size() - 1, 'a') + '}';
    const QByteArray content = ReadingFile::Content(rtf, StatedDetails("Ann", "May", 5, 1980));
    const QString path = WriteTestFile(m_dir.filePath(QStringLiteral("large.zod")), content);
    for (const ReadingFile::ReadResult &read :
         {ReadingFile::Parse(content), ReadingFile::Read(path)}) {
        QVERIFY(read.entry);
        QCOMPARE(read.textError, textError);
        QCOMPARE(read.savedRtf, textError.isEmpty() ? rtf : QByteArray());
    }
}

// For a second the name is switched, as fast as the system can, between a saved reading and a
// pipe nobody writes to: whatever the reader finds when it looks and when it opens, it answers
// at once, with the reading or with the pipe's refusal. (An open that blocked on the pipe would
// be freed by the writer that comes by every two seconds, and be seen by its time.)
void TestReadingFile::pipeSwappedInIsRefusedAtOnce()
{
    QTemporaryDir folder;
    const QByteArray reading = QFile::encodeName(folder.filePath("saved.zod"));
    const QByteArray pipe = QFile::encodeName(folder.filePath("pipe"));
    const QByteArray link = QFile::encodeName(folder.filePath("next"));
    const QString path = folder.filePath("reading.zod");
    QVERIFY(!WholeFile::Write(
        QFile::decodeName(reading),
        ReadingFile::BirthDetailsBlock(modZelvane::AcceptBirthDetails("Ann", "May", "5", "1980"))));
    QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
    QVERIFY(QFile::link(QFile::decodeName(reading), path));

    std::atomic<bool> done = false;
    std::thread swapper([&] {
        for (int i = 0; !done; ++i) {
            ::unlink(link.constData());
            if (::symlink((i % 2 ? pipe : reading).constData(), link.constData()) == 0)
                ::rename(link.constData(), QFile::encodeName(path).constData());
        }
    });
    std::thread writer([&] {
        for (int waited = 0; !done; waited += 10) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (waited % 2000 == 0) {
                const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            }
        }
    });
    QMap<QString, int> answers;
    qint64 slowest = 0;
    QElapsedTimer running;
    running.start();
    while (running.elapsed() < 1000) {
        QElapsedTimer timer;
        timer.start();
        const ReadingFile::ReadResult read = ReadingFile::Read(path);
        slowest = qMax(slowest, timer.elapsed());
        ++answers[read.entry ? read.entry->name : read.error];
    }
    done = true;
    swapper.join();
    writer.join();
    QVERIFY2(slowest < 1000, qPrintable(QString::number(slowest)));
    QCOMPARE(answers.keys(), (QStringList{"Ann", "it is not a regular file"}));
}

// Another program empties the file and makes it long again while it is read: a reader that
// finds less than the size it opened says so, never "cannot be read".
void TestReadingFile::fileCutShortWhileReadSaysSo()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("reading.zod");
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT, 0600);
    QVERIFY(fd >= 0);
    std::atomic<bool> done = false;
    std::thread changer([&] {
        while (!done) {
            [[maybe_unused]] const int emptied = ::ftruncate(fd, 0);
            [[maybe_unused]] const int grown = ::ftruncate(fd, 100'000);
        }
    });
    const QString shorter = QStringLiteral("it became shorter while it was being read");
    QSet<QString> reasons;
    QElapsedTimer running;
    running.start();
    while (running.elapsed() < 3000 && !reasons.contains(shorter))
        reasons.insert(ReadingFile::Read(path).error);
    done = true;
    changer.join();
    ::close(fd);
    const bool seen = reasons.contains(shorter);
    reasons -= QSet<QString>{shorter, QStringLiteral("the file is empty"), kNoDetails};
    QCOMPARE(reasons, QSet<QString>());
    if (!seen)
        QSKIP("the file was never cut short between the look at its size and the reads");
}

void TestReadingFile::nativeNamesComeBackWhole_data()
{
    QTest::addColumn<QByteArray>("native");
    QTest::addColumn<QString>("shown");
    QTest::newRow("UTF-8") << QByteArray("/tmp/Zo\xc3\xab \xf0\x9f\x8c\x99.zod")
                           << QStringLiteral("/tmp/Zoë 🌙.zod");
    QTest::newRow("Latin-1") << QByteArray("Ren\xe9"
                                           "e.zod")
                             << QStringLiteral("Ren\uFFFDe.zod");
    QTest::newRow("cut sequence") << QByteArray("a\xc3") << QStringLiteral("a\uFFFD");
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << QStringLiteral("\uFFFD\uFFFD");
    // The bytes that would stand for U+DC80, a kept byte's own character, stay bytes.
    QTest::newRow("encoded surrogate")
        << QByteArray("\xed\xb2\x80") << QStringLiteral("\uFFFD\uFFFD\uFFFD");
    QTest::newRow("beyond U+10FFFF")
        << QByteArray("\xf4\x90\x80\x80") << QStringLiteral("\uFFFD\uFFFD\uFFFD\uFFFD");
    QTest::newRow("pair, then a byte")
        << QByteArray("\xf0\x9f\x8c\x99\x80") << QStringLiteral("🌙\uFFFD");
    // A byte order mark is part of the name, first or after a kept byte.
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf"
                                                   "a\xbb\xef\xbb\xbf")
                                     << QStringLiteral("\uFEFFa\uFFFD\uFEFF");
}

// Bytes of the system, taken as text the program's way, give back the same bytes; names that
// are UTF-8 read as Qt reads them.
void TestReadingFile::nativeNamesComeBackWhole()
{
    QFETCH(QByteArray, native);
    QFETCH(QString, shown);
    const QString path = NativePath::FromNative(native);
    QCOMPARE(NativePath::ToNative(path), native);
    QCOMPARE(NativePath::ForDisplay(path), shown);
}

void TestReadingFile::timeAndPlaceTravelWithTheText_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QByteArray>("tag"); // what the file holds before the RTF's last brace
    QTest::addColumn<QString>("birthError");
    QTest::newRow("neither: the file of earlier versions") << ""
                                                           << "" << QByteArray() << "";
    QTest::newRow("a time and a place")
        << "14:00"
        << "Europe/Berlin" << QByteArray("{\\*\\zelvanebirth 14:00 Europe/Berlin}") << "";
    QTest::newRow("a place alone")
        << ""
        << "Asia/Tokyo" << QByteArray("{\\*\\zelvanebirth - Asia/Tokyo}") << "";
    QTest::newRow("a time with its offset")
        << "02:30+01:00"
        << "Europe/Berlin" << QByteArray("{\\*\\zelvanebirth 02:30+01:00 Europe/Berlin}") << "";
    // Saved where the database knows a zone this computer's does not: the day opens, said.
    QTest::newRow("a zone this computer lacks")
        << "14:00"
        << "Mars/Olympus" << QByteArray("{\\*\\zelvanebirth 14:00 Mars/Olympus}")
        << "its place of birth, Mars/Olympus, is not a time zone this computer knows";
}

// The time and place ride in the text as a destination RTF readers skip: the four lines keep
// their form, so earlier versions open the file as they did (their reader skips the
// destination and reads the same text), and this version gives them back and the text without
// them, byte for byte.
void TestReadingFile::timeAndPlaceTravelWithTheText()
{
    QFETCH(QString, time);
    QFETCH(QString, zone);
    QFETCH(QByteArray, tag);
    QFETCH(QString, birthError);
    modZelvane::BirthDetails details = StatedDetails("Ann Lee", "March", 20, 1980);
    details.strBirthTime = time.toStdString();
    details.strBirthZone = zone.toStdString();
    const QByteArray rtf = PreviewRtf(details);
    const QByteArray content = ReadingFile::Content(rtf, details);
    QVERIFY(content.endsWith("}\r\n" + ReadingFile::BirthDetailsBlock(details)));
    QCOMPARE(content, rtf.chopped(1) + tag + "}\r\n" + ReadingFile::BirthDetailsBlock(details));
    const QString path = WriteTestFile(m_dir.filePath(QStringLiteral("timed.zod")), content);
    for (const ReadingFile::ReadResult &read :
         {ReadingFile::Parse(content), ReadingFile::Read(path)}) {
        QVERIFY(read.entry);
        QCOMPARE(read.savedRtf, rtf);
        QCOMPARE(read.birthError, birthError);
        QCOMPARE(read.entry->time, birthError.isEmpty() ? time : QString());
        QCOMPARE(read.entry->zone, birthError.isEmpty() ? zone : QString());
    }
    // The text as a reader that knows nothing of the destination reads it.
    QTextDocument withTag;
    QTextDocument without;
    QVERIFY(RtfReader::Read(
                content.first(content.size() - 2 - ReadingFile::BirthDetailsBlock(details).size()),
                withTag)
                .ok);
    QVERIFY(RtfReader::Read(rtf, without).ok);
    QCOMPARE(withTag.toPlainText(), without.toPlainText());
}

// The proposed name fits in a file name's 255 bytes whatever the person's name: a long one is
// cut at a character, and " - SIGN.zod" stays; the proposal can be saved as it is.
void TestReadingFile::suggestedNameFitsAFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kept"); // the name as the proposal keeps it
    // " - Sagittarius.zod" leaves 237 bytes.
    const QString chinese(100, QChar(0x4E2D));
    QString emoji;
    for (int i = 0; i < 100; ++i)
        emoji += QStringLiteral("\U0001F600");
    QTest::newRow("short") << "Ann Lee"
                           << "Ann Lee";
    QTest::newRow("100 Latin letters") << QString(100, u'a') << QString(100, u'a');
    QTest::newRow("100 Chinese characters") << chinese << chinese.first(79);
    // The hundredth unit is the first half of a pair: the pair goes whole.
    QTest::newRow("a letter and 100 emoji") << "a" + emoji << "a" + emoji.first(2 * 49);
    QTest::newRow("cut after a space")
        << QString(78, QChar(0x4E2D)) + " " + chinese << QString(78, QChar(0x4E2D));
}

void TestReadingFile::suggestedNameFitsAFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, kept);
    modZelvane::BirthDetails details = AcceptedDetails("Ann", "December", 1, 1980);
    details.strUserName = name.toStdString();
    const QString proposal = ReadingFile::SuggestedName(details);
    QVERIFY(proposal.toUtf8().size() <= 255);
    QCOMPARE(proposal, kept + " - Sagittarius.zod");
    QTemporaryDir folder;
    const std::optional<QString> failure =
        WholeFile::Write(folder.filePath(proposal), ReadingSizedContent());
    QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
}

// A pasted name may carry characters that scramble into CR or LF; the accepted name does not.
void TestReadingFile::controlCharactersCannotBreakTheDetailsBlock()
{
    const modZelvane::BirthDetails details =
        StatedDetails(modZelvane::AcceptedName("Bob\x08\x05 Smith\x7f"), "March", 25, 1980);
    const QByteArray file = ReadingFile::Content("{\\rtf1 x}", details);

    const QList<QByteArray> lines = file.split('\n');
    QCOMPARE(lines.size(), 6); // the RTF, four details and what follows the last line break
    QVERIFY(lines.last().isEmpty());
    for (qsizetype i = 0; i < 5; ++i) {
        QVERIFY(lines.at(i).endsWith('\r'));
        QCOMPARE(lines.at(i).count('\r'), 1);
    }
    QCOMPARE(details.strUserName, "Bob Smith");
}

QTEST_GUILESS_MAIN(TestReadingFile)
#include "tst_readingfile.moc"
