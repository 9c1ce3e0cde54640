#include "ReadingFile.h"

#include <QDateTime>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Starts real copies of the start-up sequence against one lock folder, with the user's cache
// (the fallback for an unusable folder) inside the test's own folder.
class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void init();
    void leftoverLock_data();
    void leftoverLock();
    void liveHolderRefusesASecondCopy_data();
    void liveHolderRefusesASecondCopy();
    void tenCopiesAtOnceGiveOneWindow();
    void secondCopyHandsOverItsFile_data();
    void secondCopyHandsOverItsFile();
    void firstCopyOpensItsFile();
    void untrustedSendersAreDropped_data();
    void untrustedSendersAreDropped();

private:
    enum class Start { Runs, Refused };
    QString probe() const { return QCoreApplication::applicationDirPath() + "/instance_probe"; }
    QString lockFolder() const { return m_root->path() + "/locks"; }
    QString lockFile(const QString &folder) const { return folder + "/instance_probe.lock"; }
    QString cacheFolder() const { return m_root->path() + "/cache/instance_probe"; }
    QString socket() const { return lockFolder() + "/instance_probe.socket"; }
    void start(QProcess &process, const QString &folder, const QStringList &more = {});
    QString writeReading(const QString &fileName, const char *month) const;
    // Waits until the copy either runs or has shown its message and ended.
    Start outcome(QProcess &process);

    std::unique_ptr<QTemporaryDir> m_root;
};

void TestSingleInstance::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkdir(lockFolder()));
}

void TestSingleInstance::start(QProcess &process, const QString &folder, const QStringList &more)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CACHE_HOME", m_root->path() + "/cache");
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(m_root->path());
    process.start(probe(), QStringList{folder} + more);
}

QString TestSingleInstance::writeReading(const QString &fileName, const char *month) const
{
    modZelvane::BirthDetails details;
    details.strUserName = "Ann Lee";
    details.strBirthMonth = month;
    details.intBirthDay = 25;
    details.intBirthYear = 1980;
    const QString path = m_root->path() + u'/' + fileName;
    if (!WriteWholeFile(path, BirthDetailsBlock(details)).ok)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

namespace {
// Reads the copy's output until it holds the line, or gives up.
QByteArray waitForLine(QProcess &process, const QByteArray &line)
{
    QByteArray output;
    while (!output.contains(line) && process.waitForReadyRead(10000))
        output += process.readAllStandardOutput();
    return output;
}
} // namespace

TestSingleInstance::Start TestSingleInstance::outcome(QProcess &process)
{
    QByteArray output;
    while (!output.contains("running\n") && !output.contains("exit ")) {
        if (!process.waitForReadyRead(10000))
            break;
        output += process.readAllStandardOutput();
    }
    if (output.contains("running\n") && !output.contains("message"))
        return Start::Runs;
    process.waitForFinished(10000);
    output += process.readAllStandardOutput();
    [&] {
        QCOMPARE(output, QByteArray("message Application is already running|information|"
                                    "QV Zelvane\nexit 0\n"));
        QCOMPARE(process.exitCode(), 0);
    }();
    return Start::Refused;
}

namespace {
void writeLock(const QString &path, const QByteArray &content, qint64 ageSeconds)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    QVERIFY(file.flush());
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                             QFileDevice::FileModificationTime));
}
} // namespace

// What a crash, a kill or a stranger can leave behind; only a holder that may still be alive
// refuses the next start.
void TestSingleInstance::leftoverLock_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("ageSeconds");
    QTest::addColumn<bool>("runs");
    QTest::newRow("no lock file") << QByteArray() << qint64(-1) << true;
    QTest::newRow("empty and old") << QByteArray("") << qint64(3600) << true;
    QTest::newRow("garbage and old") << QByteArray("\x01\xff garbage\n") << qint64(3600) << true;
    QTest::newRow("another host, old")
        << QByteArray("4242\ninstance_probe\nsome-other-host\n") << qint64(3600) << true;
    // A copy that has just made its lock file may not have written its details yet.
    QTest::newRow("empty and fresh") << QByteArray("") << qint64(0) << false;
}

void TestSingleInstance::leftoverLock()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, ageSeconds);
    QFETCH(bool, runs);
    if (ageSeconds >= 0)
        writeLock(lockFile(lockFolder()), content, ageSeconds);

    QProcess copy;
    start(copy, lockFolder());
    QCOMPARE(outcome(copy), runs ? Start::Runs : Start::Refused);
    copy.kill();
    copy.waitForFinished();
}

// A first copy runs; a second started beside it ends with the message and leaves the first
// alone, also when the lock file is old, and also when the folder cannot be used.
void TestSingleInstance::liveHolderRefusesASecondCopy_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("oldLock");
    QTest::addColumn<bool>("killFirst");
    QTest::newRow("live holder") << "locks" << false << false;
    QTest::newRow("live holder, old lock file") << "locks" << true << false;
    QTest::newRow("killed holder") << "locks" << false << true;
    // A folder below a plain file can be made by nobody, root included.
    QTest::newRow("unusable folder") << "plain-file/locks" << false << false;
}

void TestSingleInstance::liveHolderRefusesASecondCopy()
{
    QFETCH(QString, folder);
    QFETCH(bool, oldLock);
    QFETCH(bool, killFirst);
    QFile plain(m_root->path() + "/plain-file");
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString path = m_root->path() + u'/' + folder;

    QProcess first;
    start(first, path);
    QCOMPARE(outcome(first), Start::Runs);
    if (folder != "locks") {
        // The lock moved to a private folder of the user's.
        QVERIFY(QFile::exists(lockFile(cacheFolder())));
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(cacheFolder()).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0700));
    }
    if (oldLock) {
        QFile lock(lockFile(path));
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-2),
                                 QFileDevice::FileModificationTime));
    }
    if (killFirst) {
        first.kill();
        QVERIFY(first.waitForFinished(10000));
    }

    QProcess second;
    start(second, path);
    QCOMPARE(outcome(second), killFirst ? Start::Runs : Start::Refused);
    if (!killFirst) {
        QCOMPARE(first.state(), QProcess::Running);
        QVERIFY(first.readAllStandardOutput().isEmpty());
    }
    for (QProcess *copy : {&first, &second}) {
        copy->kill();
        copy->waitForFinished();
    }
}

void TestSingleInstance::tenCopiesAtOnceGiveOneWindow()
{
    std::array<QProcess, 10> copies;
    for (QProcess &copy : copies)
        start(copy, lockFolder());
    int running = 0;
    for (QProcess &copy : copies)
        running += outcome(copy) == Start::Runs ? 1 : 0;
    QCOMPARE(running, 1);
    for (QProcess &copy : copies) {
        copy.kill();
        copy.waitForFinished();
    }
}

// A second copy started with a reading file (named relative to its own folder) hands it to the
// running copy and ends at once with status 0 and no message; the running copy opens it, or
// says why it cannot.
void TestSingleInstance::secondCopyHandsOverItsFile_data()
{
    QTest::addColumn<QString>("month");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("a reading") << "December" << QByteArray("reading Ann Lee|Capricorn\n");
    QTest::newRow("no reading")
        << "Smarch"
        << QByteArray("message The file \"ROOT/handed.zod\" could not be opened as a Zelvane "
                      "reading: its birth month is not one of the twelve "
                      "month names.|error|QV Zelvane\n");
}

void TestSingleInstance::secondCopyHandsOverItsFile()
{
    QFETCH(QString, month);
    QFETCH(QByteArray, shown);
    shown.replace("ROOT", QFile::encodeName(m_root->path()));
    writeReading("handed.zod", month.toLatin1().constData());
    QProcess first;
    start(first, lockFolder());
    QCOMPARE(outcome(first), Start::Runs);

    QProcess second;
    start(second, lockFolder(), {"handed.zod"});
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.readAllStandardOutput(), QByteArray("exit 0\n"));
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(waitForLine(first, shown), shown);
    QCOMPARE(first.state(), QProcess::Running);

    // Started without a file, a further copy still only says that one runs.
    QProcess third;
    start(third, lockFolder());
    QCOMPARE(outcome(third), Start::Refused);
    first.kill();
    first.waitForFinished();
}

void TestSingleInstance::firstCopyOpensItsFile()
{
    writeReading("first.zod", "July");
    QProcess first;
    start(first, lockFolder(), {"first.zod"});
    QCOMPARE(waitForLine(first, "running\n"), QByteArray("reading Ann Lee|Leo\nrunning\n"));
    first.kill();
    first.waitForFinished();
}

// Only this user can reach the socket, yet what arrives is checked: one absolute path of
// bounded length, ended, and nothing after it; a sender that stalls is cut off. The running
// copy takes the next good file as before.
void TestSingleInstance::untrustedSendersAreDropped_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("overlong") << QByteArray(5000, '/') << QByteArray();
    QTest::newRow("relative path") << QByteArray("handed.zod\0", 11) << QByteArray("0");
    QTest::newRow("bytes after the path")
        << QByteArray("/tmp/a.zod\0/tmp/b.zod\0", 22) << QByteArray("0");
    QTest::newRow("never ends") << QByteArray("/tmp/a.zod") << QByteArray();
}

void TestSingleInstance::untrustedSendersAreDropped()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, answer);
    writeReading("handed.zod", "December");
    QProcess first;
    start(first, lockFolder());
    QCOMPARE(outcome(first), Start::Runs);
    struct stat info {};
    QTRY_COMPARE(::stat(QFile::encodeName(socket()).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0077, mode_t(0)); // this user's only, in this user's folder

    QLocalSocket sender;
    sender.connectToServer(socket());
    QVERIFY(sender.waitForConnected(5000));
    sender.write(message);
    QVERIFY(sender.waitForBytesWritten(5000));
    // Closed by the running copy, at the latest when its time for a sender is up.
    QTRY_COMPARE_WITH_TIMEOUT(sender.state(), QLocalSocket::UnconnectedState, 5000);
    QCOMPARE(sender.readAll(), answer);

    QProcess second;
    start(second, lockFolder(), {"handed.zod"});
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitCode(), 0);
    const QByteArray output = waitForLine(first, "reading ");
    QCOMPARE(output, QByteArray("reading Ann Lee|Capricorn\n"));
    first.kill();
    first.waitForFinished();
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
