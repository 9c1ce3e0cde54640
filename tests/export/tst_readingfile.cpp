#include "ReadingFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>

#include <sys/resource.h>

// Writing a file whole or not at all, also when the system stops the write part way: a full
// disk is played by a limit on the size of files this process may write, which needs no root.
class TestReadingFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void failedWriteKeepsOlderFile_data();
    void failedWriteKeepsOlderFile();
    void writeReplacesOlderFile();
    void controlCharactersCannotBreakTheDetailsBlock();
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
} // namespace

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
