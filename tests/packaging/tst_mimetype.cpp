#include "BirthDetailsBuilders.h"
#include "TestFiles.h"
#include "format/ReadingFile.h"

#include <QMimeDatabase>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The reading file's type, as the desktop sees it once the package file is installed: the
// shared MIME database is built from a staging copy, then asked about sample files.
class TestMimeType : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void sampleFilesHaveTheType_data();
    void sampleFilesHaveTheType();

private:
    QTemporaryDir m_dir;
};

void TestMimeType::initTestCase()
{
    const QString packages = m_dir.filePath(QStringLiteral("share/mime/packages"));
    QVERIFY(QDir().mkpath(packages));
    QVERIFY(QFile::copy(QStringLiteral(ZELVANE_MIME_XML),
                        packages + QStringLiteral("/com.larkspiresoftwares.zelvane.xml")));
    // The staging copy first, then the system's database, whose RTF type sees the same start.
    qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("home")).toLocal8Bit());
    qputenv("XDG_DATA_DIRS", (m_dir.filePath(QStringLiteral("share")) +
                              QStringLiteral(":/usr/local/share:/usr/share"))
                                 .toLocal8Bit());
    QProcess update;
    update.start(QStringLiteral(UPDATE_MIME_DATABASE),
                 {m_dir.filePath(QStringLiteral("share/mime"))});
    QVERIFY(update.waitForFinished(30000));
    // Any complaint about the file (an unknown element, a bad pattern) is printed here.
    QCOMPARE(update.readAllStandardError(), QByteArray());
    QCOMPARE(update.exitCode(), 0);
}

void TestMimeType::sampleFilesHaveTheType_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    const modZelvane::BirthDetails details = StatedDetails("Ann", "May", 5, 1980);
    QTest::newRow("saved reading")
        << "reading.zod" << ReadingFile::Content("{\\rtf1\\ansi Ann}", details);
    QTest::newRow("four lines alone") << "old.zod" << ReadingFile::BirthDetailsBlock(details);
    QTest::newRow("capital suffix") << "READING.ZOD" << ReadingFile::BirthDetailsBlock(details);
}

void TestMimeType::sampleFilesHaveTheType()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    const QString path = WriteTestFile(m_dir.filePath(fileName), content);

    const QMimeDatabase database;
    const QMimeType type = database.mimeTypeForFile(path);
    QCOMPARE(type.name(), QStringLiteral("application/x-zelvane-reading"));
    QCOMPARE(type.comment(), QStringLiteral("Zelvane reading"));
    QCOMPARE(type.suffixes(), QStringList{QStringLiteral("zod")});
}

QTEST_GUILESS_MAIN(TestMimeType)
#include "tst_mimetype.moc"
