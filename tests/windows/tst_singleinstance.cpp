#include "BirthDetailsBuilders.h"
#include "HostileSettings.h"
#include "TestFiles.h"
#include "format/ReadingFile.h"
#include "settings/RecentReadings.h"
#include "settings/SettingsStore.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// Starts real copies of the start-up sequence against one lock folder, with the user's cache
// (the fallback for an unusable folder) and settings inside the test's own folder. Run as root,
// the copies lose the power to pass over file permissions, as any user's copy has none.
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
    void frozenCopyServesNoSenderThatGaveUp();
    void descriptorsUsedUpPauseAccepting();
    void settingsHoldNothingUp_data();
    void settingsHoldNothingUp();
    void twoCopiesKeepEachOthersReadings();

private:
    enum class Start { Runs, Refused };
    QString probe() const { return QCoreApplication::applicationDirPath() + "/instance_probe"; }
    QString lockFolder() const { return m_root->path() + "/locks"; }
    QString lockFile(const QString &folder) const { return folder + "/instance_probe.lock"; }
    QString cacheFolder() const { return m_root->path() + "/cache/instance_probe"; }
    QString socket(const QString &folder) const { return folder + "/instance_probe.socket"; }
    QString socket() const { return socket(lockFolder()); }
    QString home() const { return m_root->path() + "/home"; }
    QString configFolder() const { return home() + "/.config"; }
    QString settingsFile() const { return configFolder() + "/instance_probe.conf"; }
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
    QVERIFY(QDir().mkdir(home()));
}

void TestSingleInstance::start(QProcess &process, const QString &folder, const QStringList &more)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CACHE_HOME", m_root->path() + "/cache");
    // The settings in the home's own folder, as where no XDG_CONFIG_HOME is set.
    environment.insert("HOME", home());
    environment.remove("XDG_CONFIG_HOME");
    process.setProcessEnvironment(environment);
    process.setChildProcessModifier([] {
        // Root passes over permissions only by these two capabilities; without them in the
        // bounding set, the started program has them neither.
        ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
        ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
    });
    process.setWorkingDirectory(m_root->path());
    process.start(probe(), QStringList{folder} + more);
}

QString TestSingleInstance::writeReading(const QString &fileName, const char *month) const
{
    return WriteTestFile(m_root->path() + u'/' + fileName,
                         ReadingFile::BirthDetailsBlock(StatedDetails("Ann Lee", month, 25, 1980)));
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
void writeFile(const QString &path, const QByteArray &content, qint64 ageSeconds)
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
        writeFile(lockFile(lockFolder()), content, ageSeconds);

    QProcess copy;
    start(copy, lockFolder());
    QCOMPARE(outcome(copy), runs ? Start::Runs : Start::Refused);
    copy.kill();
    copy.waitForFinished();
}

// A first copy runs; a second started beside it ends with the message and brings the first to
// the front, also when the lock file is old, and also when the folder cannot be used.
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
    if (!killFirst) { // the first comes to the front, and that is all
        QCOMPARE(first.state(), QProcess::Running);
        QCOMPARE(waitForLine(first, "front\n"), QByteArray("front\n"));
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
// running copy and ends at once with status 0 and no message; the running copy comes to the
// front and opens it, or says why it cannot. The socket's folder may have a path of any length
// (a socket's address holds 107 bytes).
void TestSingleInstance::secondCopyHandsOverItsFile_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QByteArray>("shown");
    const QByteArray reading("front\nreading Ann Lee|Capricorn\n");
    QTest::newRow("a reading") << "locks"
                               << "December" << reading;
    QTest::newRow("no reading")
        << "locks"
        << "Smarch"
        << QByteArray("front\nmessage The file \"ROOT/handed.zod\" could not be opened as a "
                      "Zelvane reading: its birth month is not one of the twelve "
                      "month names.|error|QV Zelvane\n");
    QTest::newRow("folder path of 299 bytes")
        << QStringList(10, QString(29, u'x')).join(u'/') << "December" << reading;
}

void TestSingleInstance::secondCopyHandsOverItsFile()
{
    QFETCH(QString, folder);
    QFETCH(QString, month);
    QFETCH(QByteArray, shown);
    shown.replace("ROOT", QFile::encodeName(m_root->path()));
    writeReading("handed.zod", month.toLatin1().constData());
    const QString path = m_root->path() + u'/' + folder;
    QVERIFY(QDir().mkpath(path));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcess first;
    start(first, path);
    QCOMPARE(outcome(first), Start::Runs);

    QProcess second;
    start(second, path, {"handed.zod"});
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.readAllStandardOutput(), QByteArray("exit 0\n"));
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(waitForLine(first, shown), shown);
    QCOMPARE(first.state(), QProcess::Running);
    QVERIFY(QFile::exists(socket(path))); // in the private folder, whatever its length

    // Started without a file, a further copy says that one runs, and that one comes forward.
    QProcess third;
    start(third, path);
    QCOMPARE(outcome(third), Start::Refused);
    QCOMPARE(waitForLine(first, "front\n"), QByteArray("front\n"));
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
    QCOMPARE(output, QByteArray("front\nreading Ann Lee|Capricorn\n"));
    first.kill();
    first.waitForFinished();
}

namespace {
// Hands the running copy a file as a later copy does; true when it answered '1'.
bool answers(const QString &socket, const QString &file)
{
    QLocalSocket sender;
    sender.connectToServer(socket);
    if (!sender.waitForConnected(5000))
        return false;
    sender.write(QFile::encodeName(file) + '\0');
    return sender.waitForBytesWritten(5000) && sender.waitForReadyRead(5000) &&
           sender.readAll() == "1";
}

// Processor time the process has used, in clock ticks.
qint64 cpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // After "pid (name) ": state is field 3, utime 14, stime 15.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

// Connections that wait in the socket's queue, not taken yet: the system lists each one under
// the socket's path, in the connecting state (02), with no descriptor of its own.
int waitingConnections(const QString &socket)
{
    QFile table(QStringLiteral("/proc/net/unix"));
    if (!table.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray path = QFile::encodeName(socket);
    int waiting = 0;
    for (const QByteArray &line : table.readAll().split('\n')) {
        // Num RefCount Protocol Flags Type St Inode Path
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 8 && fields[5] == "02" && fields[7] == path)
            ++waiting;
    }
    return waiting;
}
} // namespace

// A running copy that is stopped (a frozen machine, a debugger) answers nobody: every later copy
// gives up within its time, says so (the file named) or that the application runs, and ends;
// none waits in connect. Resumed, the running copy opens none of the files of the copies that
// gave up, and serves the next one as before.
void TestSingleInstance::frozenCopyServesNoSenderThatGaveUp()
{
    writeReading("given-up.zod", "July");
    writeReading("handed.zod", "December");
    QProcess first;
    start(first, lockFolder());
    QCOMPARE(outcome(first), Start::Runs);
    QTRY_VERIFY(QFile::exists(socket()));
    QCOMPARE(::kill(pid_t(first.processId()), SIGSTOP), 0);

    // More than the socket's queue holds.
    std::array<QProcess, 12> copies;
    for (std::size_t i = 0; i < copies.size(); ++i)
        start(copies[i], lockFolder(), i == 0 ? QStringList() : QStringList{"given-up.zod"});
    const QByteArray gaveUp("message The reading file \"ROOT/given-up.zod\" could not be handed "
                            "to the copy of QV Zelvane that is already running, so it was not "
                            "opened.|error|QV Zelvane\nexit 0\n");
    for (std::size_t i = 0; i < copies.size(); ++i) {
        QVERIFY2(copies[i].waitForFinished(20000), "a copy waits for the stopped one");
        QCOMPARE(copies[i].readAllStandardOutput(),
                 i == 0 ? QByteArray("message Application is already running|information|"
                                     "QV Zelvane\nexit 0\n")
                        : QByteArray(gaveUp).replace("ROOT", QFile::encodeName(m_root->path())));
    }

    QCOMPARE(::kill(pid_t(first.processId()), SIGCONT), 0);
    QProcess next;
    start(next, lockFolder(), {"handed.zod"});
    QVERIFY(next.waitForFinished(10000));
    QCOMPARE(next.readAllStandardOutput(), QByteArray("exit 0\n"));
    QCOMPARE(waitForLine(first, "reading "), QByteArray("front\nreading Ann Lee|Capricorn\n"));
    first.kill();
    first.waitForFinished();
}

// A running copy out of file descriptors cannot take a waiting sender: it waits without
// spinning, and takes it once descriptors are free again.
void TestSingleInstance::descriptorsUsedUpPauseAccepting()
{
#ifdef ZELVANE_TYPE_CHECK_NEEDS_DESCRIPTORS
    QSKIP("the sanitizer's type check needs descriptors the test takes away; the plain build "
          "runs this test");
#endif
    writeReading("handed.zod", "December");
    QProcess first;
    start(first, lockFolder());
    QCOMPARE(outcome(first), Start::Runs);
    QTRY_VERIFY(QFile::exists(socket()));
    // The first run's settings written and their files closed: the descriptors counted below
    // are the ones the copy keeps.
    QTRY_VERIFY(FileContent(settingsFile()).contains("[Settings]") &&
                !QFile::exists(settingsFile() + ".lock"));
    const pid_t pid = pid_t(first.processId());

    // The limit at the lowest free descriptor: every new one fails with EMFILE.
    const QStringList open = QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryList(QDir::Files);
    rlimit limit{0, 0};
    while (open.contains(QString::number(limit.rlim_cur)))
        ++limit.rlim_cur;
    rlimit before{};
    QCOMPARE(::prlimit(pid, RLIMIT_NOFILE, nullptr, &before), 0);
    limit.rlim_max = before.rlim_max;
    QCOMPARE(::prlimit(pid, RLIMIT_NOFILE, &limit, nullptr), 0);

    QProcess second;
    start(second, lockFolder(), {"handed.zod"});
    QTRY_COMPARE_WITH_TIMEOUT(waitingConnections(socket()), 1, 10000);
    // A check that nothing happens, so a bounded wait: for a second with the sender waiting, the
    // running copy uses almost no processor time.
    const qint64 ticksBefore = cpuTicks(pid);
    QTest::qWait(1000);
    const qint64 used = cpuTicks(pid) - ticksBefore;
    QVERIFY2(used < ::sysconf(_SC_CLK_TCK) / 5,
             qPrintable(QStringLiteral("%1 ticks in one second").arg(used)));

    QCOMPARE(::prlimit(pid, RLIMIT_NOFILE, &before, nullptr), 0);
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.readAllStandardOutput(), QByteArray("exit 0\n"));
    QCOMPARE(waitForLine(first, "reading "), QByteArray("front\nreading Ann Lee|Capricorn\n"));
    first.kill();
    first.waitForFinished();
}

namespace {
enum class SettingsFault {
    None,
    NoConfigFolder,
    FileOverSize,
    FileNestedLists,
    FilePictures,
    FileIsFifo,
    FileIsFolder,
    FileUnreadable,
    LinkToDevice,
    LinkToFile,
    LockIsFolder,
    LockIsFifo,
    LockEmptyFresh,
    LockGarbageFresh,
    LockOfAnotherHostFresh,
    LockOfLiveProcess,
    ReadOnlyFolderWithOldLock,
};
} // namespace
Q_DECLARE_METATYPE(SettingsFault)

namespace {
// What a name is, without opening anything but a regular file: type, link target, the target's
// type, permissions and content (a large one's digest).
QByteArray describe(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0)
        return "missing";
    QByteArray text = QByteArray::number(info.st_mode, 8);
    if (S_ISLNK(info.st_mode)) {
        text += " -> " + QFile::encodeName(QFile::symLinkTarget(path));
        if (::stat(native.constData(), &info) == 0)
            text += ' ' + QByteArray::number(info.st_mode, 8);
    }
    QFile file(path);
    if (!S_ISREG(info.st_mode) || !file.open(QIODevice::ReadOnly))
        return text;
    if (file.size() <= 4096)
        return text + ' ' + file.readAll();
    QCryptographicHash content(QCryptographicHash::Md5);
    content.addData(&file);
    return text + " md5 " + content.result().toHex();
}
} // namespace

// Whatever state the settings file and Qt's lock on it are in, the window shows and answers at
// once and the hand-over socket is open; what cannot be written safely is not written (and
// nothing but a regular file is replaced), and the next start is as good.
void TestSingleInstance::settingsHoldNothingUp_data()
{
    QTest::addColumn<SettingsFault>("fault");
    QTest::addColumn<bool>("stored"); // the first run's date is in the (linked) regular file
    QTest::newRow("no fault") << SettingsFault::None << true;
    QTest::newRow("home without ~/.config") << SettingsFault::NoConfigFolder << true;
    QTest::newRow("file of 100 MB") << SettingsFault::FileOverSize << false;
    QTest::newRow("file of nested lists") << SettingsFault::FileNestedLists << false;
    QTest::newRow("file of pictures") << SettingsFault::FilePictures << false;
    QTest::newRow("file is a FIFO") << SettingsFault::FileIsFifo << false;
    QTest::newRow("file is a folder") << SettingsFault::FileIsFolder << false;
    QTest::newRow("file unreadable") << SettingsFault::FileUnreadable << false;
    QTest::newRow("file links to a device") << SettingsFault::LinkToDevice << false;
    QTest::newRow("file links to a file") << SettingsFault::LinkToFile << true;
    QTest::newRow("lock is a folder") << SettingsFault::LockIsFolder << false;
    QTest::newRow("lock is a FIFO") << SettingsFault::LockIsFifo << false;
    // Written once the lock is older than a copy takes to write its own.
    QTest::newRow("lock empty, fresh") << SettingsFault::LockEmptyFresh << true;
    QTest::newRow("lock garbage, fresh") << SettingsFault::LockGarbageFresh << true;
    QTest::newRow("lock of another host, fresh") << SettingsFault::LockOfAnotherHostFresh << false;
    QTest::newRow("lock of a live process") << SettingsFault::LockOfLiveProcess << false;
    QTest::newRow("read-only folder, old lock")
        << SettingsFault::ReadOnlyFolderWithOldLock << false;
}

void TestSingleInstance::settingsHoldNothingUp()
{
    QFETCH(SettingsFault, fault);
    QFETCH(bool, stored);
    if (fault != SettingsFault::NoConfigFolder)
        QVERIFY(QDir().mkdir(configFolder()));
    const QString file = settingsFile();
    const QString lock = file + ".lock";
    const QByteArray fileName = QFile::encodeName(file);
    const QString target = m_root->path() + "/target";
    switch (fault) {
    case SettingsFault::None:
    case SettingsFault::NoConfigFolder:
        break;
    case SettingsFault::FileOverSize:
        writeFile(file, "[General]\nkept=1\n", 0);
        QVERIFY(QFile::resize(file, 100'000'000));
        break;
    case SettingsFault::FileNestedLists:
        writeFile(file, NestedListsSettings(), 0);
        break;
    case SettingsFault::FilePictures:
        writeFile(file, ImageSettings(), 0);
        break;
    case SettingsFault::FileIsFifo:
        QCOMPARE(::mkfifo(fileName.constData(), 0600), 0);
        break;
    case SettingsFault::FileIsFolder:
        QVERIFY(QDir().mkdir(file));
        break;
    case SettingsFault::FileUnreadable:
        writeFile(file, "[General]\nkept=1\n", 0);
        QVERIFY(QFile::setPermissions(file, {}));
        break;
    case SettingsFault::LinkToDevice:
        // A device of our own where the system lets us make one (root), else the null device.
        if (::mknod(QFile::encodeName(target).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QVERIFY(QFile::link("/dev/null", target));
        QVERIFY(QFile::link(target, file));
        break;
    case SettingsFault::LinkToFile:
        writeFile(target, "[General]\nkept=1\n", 0);
        QVERIFY(QFile::link(target, file));
        break;
    case SettingsFault::LockIsFolder:
        QVERIFY(QDir().mkdir(lock));
        break;
    case SettingsFault::LockIsFifo:
        QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
        break;
    case SettingsFault::LockEmptyFresh:
        writeFile(lock, "", 0);
        break;
    case SettingsFault::LockGarbageFresh:
        writeFile(lock, "\x01\xff garbage\n", 0);
        break;
    case SettingsFault::LockOfAnotherHostFresh:
        writeFile(lock, "4242\ninstance_probe\nsome-other-host\n", 0);
        break;
    case SettingsFault::LockOfLiveProcess: // this test, which never lets go
        writeFile(lock,
                  QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                      QCoreApplication::applicationName().toUtf8() + '\n' +
                      QSysInfo::machineHostName().toUtf8() + '\n',
                  0);
        break;
    case SettingsFault::ReadOnlyFolderWithOldLock: // the file itself could be written
        writeFile(file, "[General]\nkept=1\n", 0);
        writeFile(lock, "4242\ninstance_probe\nsome-other-host\n", 3600);
        QVERIFY(QFile::setPermissions(configFolder(), QFile::ReadOwner | QFile::ExeOwner));
        break;
    }
    const QString handed = writeReading("handed.zod", "December");
    const QByteArray settingsBefore = describe(file);
    const QByteArray targetBefore = describe(target);

    for (int run = 1; run <= 2; ++run) {
        QProcess copy;
        QElapsedTimer started;
        started.start();
        start(copy, lockFolder());
        QCOMPARE(outcome(copy), Start::Runs);
        // Qt's reading of these values crashed the start or took seconds; the program starts
        // as quickly as with no settings (the bound leaves room for a loaded machine).
        if (fault == SettingsFault::FileNestedLists || fault == SettingsFault::FilePictures)
            QVERIFY2(started.elapsed() < 3000, qPrintable(QString::number(started.elapsed())));
        QElapsedTimer shown;
        shown.start();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket()), 1000);
        const bool answered = answers(socket(), handed);
        QVERIFY2(answered && shown.elapsed() < 1000,
                 qPrintable(QStringLiteral("run %1: %2 after %3 ms")
                                .arg(run)
                                .arg(answered ? "answered" : "no answer")
                                .arg(shown.elapsed())));
        if (stored) { // the reminder's date and the reading opened
            const QString holder = fault == SettingsFault::LinkToFile ? target : file;
            QTRY_VERIFY_WITH_TIMEOUT(describe(holder).contains("[Settings]") &&
                                         describe(holder).contains("handed.zod"),
                                     SettingsStore::kRetryMs + 5000);
        }
        copy.kill();
        copy.waitForFinished();
        QFile::remove(socket()); // so that the next run's is seen as it comes
    }
    if (fault == SettingsFault::NoConfigFolder) { // made for this user alone
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(configFolder()).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0700));
    }
    if (fault == SettingsFault::LinkToFile) { // written through the link, which stays
        QCOMPARE(QFile::symLinkTarget(file), target);
        QVERIFY(describe(target).contains("kept=1"));
    } else if (!stored) {
        QCOMPARE(describe(file), settingsBefore);
        QCOMPARE(describe(target), targetBefore);
    }
    QFile::setPermissions(configFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Copies of one user's on another display or after another login (each with its own lock
// folder) share the settings: each keeps the readings the others opened, newest first.
void TestSingleInstance::twoCopiesKeepEachOthersReadings()
{
    const QString otherFolder = m_root->path() + "/other-locks";
    QVERIFY(QDir().mkdir(otherFolder));
    QProcess first;
    start(first, lockFolder());
    QCOMPARE(outcome(first), Start::Runs);
    QProcess second;
    start(second, otherFolder);
    QCOMPARE(outcome(second), Start::Runs);
    QTRY_VERIFY(QFile::exists(socket()) && QFile::exists(socket(otherFolder)));
    // Both have read the settings at their start; now each opens readings in turn.
    const auto recent = [&] { return RecentReadings::Load(SettingsStore(settingsFile())); };
    const QString a = writeReading("a.zod", "July");
    const QString b = writeReading("b.zod", "December");
    const QString c = writeReading("c.zod", "May");
    QVERIFY(answers(socket(), a));
    QTRY_COMPARE(recent(), QStringList{a});
    QVERIFY(answers(socket(otherFolder), b));
    QTRY_COMPARE(recent(), (QStringList{b, a}));
    QVERIFY(answers(socket(), c));
    QTRY_COMPARE(recent(), (QStringList{c, b, a}));
    for (QProcess *copy : {&first, &second}) {
        copy->kill();
        copy->waitForFinished();
    }
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
