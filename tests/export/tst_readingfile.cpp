#include "ReadingDocument.h"
#include "ReadingFile.h"
#include "RtfWriter.h"
#include "SunSign.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <csignal>
#include <cstring>

#include <sys/resource.h>

// The reading file: written whole or not at all, also when the system stops the write part way
// (a full disk is played by a limit on the size of files this process may write, which needs no
// root); and the reader against the writer: what the program saves reads back, in both forms of
// the file, and only the file's end is ever read.
class TestReadingFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void failedWriteKeepsOlderFile_data();
    void failedWriteKeepsOlderFile();
    void writeReplacesOlderFile();
    void controlCharactersCannotBreakTheDetailsBlock();
    void writtenFileReadsBack_data();
    void writtenFileReadsBack();
    void hugeFileReadsOnlyItsEnd_data();
    void hugeFileReadsOnlyItsEnd();

private:
    QTemporaryDir m_dir;
};

namespace {
// A reading-sized content, larger than the file layer's write buffer.
QByteArray content()
{
    QByteArray bytes;
    for (int line = 0; bytes.size() < 10'000; ++line)
        bytes += "{\\pard line " + QByteArray::number(line) + " of the reading\\par}\r\n";
    return bytes;
}

// Lowers this process's file-size limit for its lifetime; raising it back needs no rights.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit lowered = m_saved;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }

private:
    rlimit m_saved{};
};

QByteArray previewRtf(const modZelvane::BirthDetails &details)
{
    QTextDocument document;
    FillReadingDocument(document, details);
    return WriteRtf(document);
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
    const QByteArray block = BirthDetailsBlock(details);
    const QByteArray ours = ReadingFileContent(previewRtf(details), details);
    const QByteArray lfOnly = QByteArray(ours).replace("\r\n", "\n");
    for (const QByteArray &content : {ours, block, lfOnly}) {
        const QString path = m_dir.filePath(QStringLiteral("reading.zod"));
        QVERIFY(WriteWholeFile(path, content).ok);
        const ReadResult read = ReadReadingFile(path);
        QVERIFY2(read.entry, qPrintable(read.error));
        QCOMPARE(read.entry->name, readName);
        QCOMPARE(modZelvane::kMonthNames[read.entry->monthPosition], month.toStdString());
        QCOMPARE(read.entry->dayPosition + 1, day.toInt());
        QCOMPARE(read.entry->yearPosition + modZelvane::kFirstListYear, year.toInt());
        QCOMPARE(ParseReadingFile(content).entry->name, readName);
    }
}

void TestReadingFile::hugeFileReadsOnlyItsEnd_data()
{
    QTest::addColumn<QByteArray>("end");
    QTest::addColumn<bool>("opens");
    modZelvane::BirthDetails details =
        modZelvane::AcceptBirthDetails("Ann Lee", "July", "4", "1976");
    QTest::newRow("a reading") << QByteArray("}\r\n" + BirthDetailsBlock(details)) << true;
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
    const ReadResult read = ReadReadingFile(path);
    QVERIFY2(timer.elapsed() < 250, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(bool(read.entry), opens);
    if (opens)
        QCOMPARE(read.entry->name, QStringLiteral("Ann Lee"));
    QFile::remove(path);
}

void TestReadingFile::initTestCase()
{
    // Past the limit the system sends this signal, which would end the test; ignored, the write
    // fails with EFBIG instead, as it would with ENOSPC on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
}

void TestReadingFile::failedWriteKeepsOlderFile_data()
{
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("olderFile");
    const qint64 limits[] = {0, 2048, 4096, content().size() - 1};
    for (const qint64 limit : limits) {
        for (const bool older : {false, true}) {
            QTest::addRow("%lld bytes, %s", limit, older ? "over an older file" : "new file")
                << limit << older;
        }
    }
}

void TestReadingFile::failedWriteKeepsOlderFile()
{
    QFETCH(qint64, limit);
    QFETCH(bool, olderFile);
    QTemporaryDir folder;
    const QString path = folder.filePath("reading.zod");
    const QByteArray older = QByteArray("older reading ").repeated(1000);
    if (olderFile) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(older);
    }

    WriteResult result;
    {
        FileSizeLimit full(static_cast<rlim_t>(limit));
        result = WriteWholeFile(path, content());
    }

    QVERIFY(!result.ok);
    QCOMPARE(result.error, QString::fromLocal8Bit(std::strerror(EFBIG)));
    QStringList expected;
    if (olderFile) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), older);
        expected << "reading.zod";
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), expected);
}

void TestReadingFile::writeReplacesOlderFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("reading.zod");
    QFile older(path);
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.write(QByteArray(50'000, 'x'));
    older.close();

    const WriteResult result = WriteWholeFile(path, content());
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(older.open(QIODevice::ReadOnly));
    QCOMPARE(older.readAll(), content());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"reading.zod"});
}

// A pasted name may carry characters that scramble into CR or LF; the accepted name does not.
void TestReadingFile::controlCharactersCannotBreakTheDetailsBlock()
{
    modZelvane::BirthDetails details;
    details.strUserName = modZelvane::AcceptedName("Bob\x08\x05 Smith\x7f");
    details.strBirthMonth = "March";
    details.intBirthDay = 25;
    details.intBirthYear = 1980;
    const QByteArray file = ReadingFileContent("{\\rtf1 x}", details);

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
