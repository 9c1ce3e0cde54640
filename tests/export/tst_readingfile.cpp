#include "ReadingDocument.h"
#include "ReadingFile.h"
#include "RtfWriter.h"
#include "SunSign.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

// The reader against the writer: what the program saves reads back, in both forms of the file,
// and only the file's end is ever read.
class TestReadingFile : public QObject {
    Q_OBJECT
private slots:
    void writtenFileReadsBack_data();
    void writtenFileReadsBack();
    void hugeFileReadsOnlyItsEnd_data();
    void hugeFileReadsOnlyItsEnd();

private:
    QTemporaryDir m_dir;
};

namespace {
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

QTEST_GUILESS_MAIN(TestReadingFile)
#include "tst_readingfile.moc"
