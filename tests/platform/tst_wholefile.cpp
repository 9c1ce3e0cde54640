// A file written whole or not at all: the exchange that puts it in place, what a name may lead
// to, a write the system stops part way (a full disk is played by a limit on the size of files
// this process may write, which needs no root), and file systems of their own.
#include "FileKinds.h"
#include "TestFiles.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <csignal>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

class TestWholeFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void whatTheNameHolds_data();
    void whatTheNameHolds();
    void failedWriteKeepsOlderFile_data();
    void failedWriteKeepsOlderFile();
    void writeReplacesOlderFile();
    void pipeSwappedInIsNeverReplaced();
    void savesOnFileSystemsOfTheirOwn_data();
    void savesOnFileSystemsOfTheirOwn();
    void longestNamesAreSaved_data();
    void longestNamesAreSaved();
};

namespace {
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

void TestWholeFile::initTestCase()
{
    // Past the limit the system sends this signal, which would end the test; ignored, the write
    // fails with EFBIG instead, as it would with ENOSPC on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
}

void TestWholeFile::failedWriteKeepsOlderFile_data()
{
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("olderFile");
    const qint64 limits[] = {0, 2048, 4096, ReadingSizedContent().size() - 1};
    for (const qint64 limit : limits) {
        for (const bool older : {false, true}) {
            QTest::addRow("%lld bytes, %s", limit, older ? "over an older file" : "new file")
                << limit << older;
        }
    }
}

void TestWholeFile::failedWriteKeepsOlderFile()
{
    QFETCH(qint64, limit);
    QFETCH(bool, olderFile);
    QTemporaryDir folder;
    const QString path = folder.filePath("reading.zod");
    const QByteArray older = QByteArray("older reading ").repeated(1000);
    if (olderFile)
        WriteTestFile(path, older);

    std::optional<QString> failure;
    {
        FileSizeLimit full(static_cast<rlim_t>(limit));
        failure = WholeFile::Write(path, ReadingSizedContent());
    }

    QVERIFY(failure);
    QCOMPARE(*failure, QString::fromLocal8Bit(std::strerror(EFBIG)));
    QStringList expected;
    if (olderFile) {
        QCOMPARE(FileContent(path), older);
        expected << "reading.zod";
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), expected);
}

void TestWholeFile::writeReplacesOlderFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("reading.zod");
    WriteTestFile(path, QByteArray(50'000, 'x'));
    const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                             QFileDevice::ReadGroup | QFileDevice::ReadUser |
                             QFileDevice::WriteUser;
    QVERIFY(QFile::setPermissions(path, permissions));

    const std::optional<QString> failure = WholeFile::Write(path, ReadingSizedContent());
    QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
    QCOMPARE(FileContent(path), ReadingSizedContent());
    QCOMPARE(QFile::permissions(path), permissions); // the new file has the old one's
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"reading.zod"});
}

// The name is a file one moment and a link to a named pipe the next, as another program may
// make it between the writer's look and its write: the pipe is never replaced, and every
// write either replaces the file or is refused.
void TestWholeFile::pipeSwappedInIsNeverReplaced()
{
    QTemporaryDir folder;
    const QByteArray pipe = QFile::encodeName(folder.filePath("pipe"));
    const QByteArray next = QFile::encodeName(folder.filePath("next"));
    const QString path = folder.filePath("reading.zod");
    QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
    struct stat before {};
    QCOMPARE(::lstat(pipe.constData(), &before), 0);

    std::atomic<bool> done = false;
    std::thread swapper([&] {
        for (int i = 0; !done; ++i) {
            ::unlink(next.constData());
            const int made = i % 2 ? ::symlink("pipe", next.constData())
                                   : ::close(::open(next.constData(), O_WRONLY | O_CREAT, 0600));
            if (made == 0)
                ::rename(next.constData(), QFile::encodeName(path).constData());
        }
    });
    QSet<QString> answers;
    QElapsedTimer running;
    running.start();
    while (running.elapsed() < 1000) {
        const std::optional<QString> failure = WholeFile::Write(path, ReadingSizedContent());
        answers.insert(failure.value_or(QStringLiteral("written")));
    }
    done = true;
    swapper.join();

    struct stat after {};
    QCOMPARE(::lstat(pipe.constData(), &after), 0);
    QVERIFY(S_ISFIFO(after.st_mode));
    QCOMPARE(after.st_ino, before.st_ino);
    const QString canonical = QFileInfo(folder.path()).canonicalFilePath();
    answers -= {QStringLiteral("written"), QStringLiteral("it changed while it was being saved"),
                "it is a link to \"" + canonical + "/pipe\", a named pipe, not a regular file"};
    QVERIFY2(answers.isEmpty(), qPrintable(answers.values().join(u'|')));
}

namespace {
// File systems as their FUSE drivers or kernels answer the calls that differ.
enum class FileSystem {
    NoChmod,
    ChmodRefused,
    SwapRefused,
    SwapNotSupported,
    FlagsIgnored,
    RenameFails
};
FileSystem g_fileSystem = FileSystem::NoChmod;

int fakeChangeMode(int descriptor, mode_t mode)
{
    switch (g_fileSystem) {
    case FileSystem::NoChmod:
        errno = ENOSYS; // fusefat
        return -1;
    case FileSystem::ChmodRefused:
        errno = EPERM; // vfat, for a user who does not own the file
        return -1;
    default:
        return ::fchmod(descriptor, mode);
    }
}

int fakeRenameAt2(int fromFolder, const char *from, int toFolder, const char *to, unsigned flags)
{
    switch (g_fileSystem) {
    case FileSystem::SwapRefused:
    case FileSystem::SwapNotSupported:
        if (flags != 0) {
            errno = g_fileSystem == FileSystem::SwapRefused ? EINVAL : EOPNOTSUPP;
            return -1;
        }
        return ::renameat(fromFolder, from, toFolder, to);
    case FileSystem::FlagsIgnored:
        return ::renameat(fromFolder, from, toFolder, to);
    case FileSystem::RenameFails:
        errno = EIO;
        return -1;
    default:
        return ::renameat2(fromFolder, from, toFolder, to, flags);
    }
}
} // namespace
Q_DECLARE_METATYPE(FileSystem)

// File systems that keep no permissions, cannot swap two files, or take the swap for a plain
// rename: every save over an older file and every new one is made, and told as made; a rename
// that fails says why and leaves the older file and nothing else.
void TestWholeFile::savesOnFileSystemsOfTheirOwn_data()
{
    QTest::addColumn<FileSystem>("fileSystem");
    QTest::addColumn<int>("error"); // 0: saved
    const std::pair<const char *, FileSystem> systems[] = {
        {"no chmod", FileSystem::NoChmod},
        {"chmod refused", FileSystem::ChmodRefused},
        {"swap refused", FileSystem::SwapRefused},
        {"swap not supported", FileSystem::SwapNotSupported},
        {"rename flags ignored", FileSystem::FlagsIgnored}};
    for (const auto &[name, system] : systems)
        QTest::newRow(name) << system << 0;
    QTest::newRow("rename fails") << FileSystem::RenameFails << EIO;
}

void TestWholeFile::savesOnFileSystemsOfTheirOwn()
{
    QFETCH(FileSystem, fileSystem);
    QFETCH(int, error);
    g_fileSystem = fileSystem;
    const WholeFile::SystemCalls before =
        WholeFile::ReplaceSystemCalls({fakeChangeMode, fakeRenameAt2});
    const auto restore = qScopeGuard([&] { WholeFile::ReplaceSystemCalls(before); });
    QTemporaryDir folder;
    const QString path = folder.filePath("reading.zod");
    const QByteArray older("older reading");
    for (const bool replaces : {false, true}) {
        for (int save = 1; save <= 2; ++save) { // the second was refused on FAT sticks
            if (replaces && save == 1)
                WriteTestFile(path, older);
            const QByteArray saved = ReadingSizedContent() + QByteArray::number(save);
            const std::optional<QString> failure = WholeFile::Write(path, saved);
            const QByteArray expected = error ? (replaces ? older : QByteArray()) : saved;
            QCOMPARE(failure.value_or(QString()),
                     error ? QString::fromLocal8Bit(std::strerror(error)) : QString());
            QCOMPARE(FileContent(path), expected);
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                     expected.isEmpty() ? QStringList() : QStringList{"reading.zod"});
        }
        QFile::remove(path);
    }
}

// A name as long as the system allows (255 bytes) is saved, new or over an older file: the
// temporary file beside it has a short name of its own.
void TestWholeFile::longestNamesAreSaved_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("older");
    const QByteArray latin = QByteArray(250, 'a') + ".zod";
    // 83 three-byte characters and ".zod": 253 bytes.
    const QByteArray cjk = QString(83, QChar(0x4E2D)).toUtf8() + ".zod";
    for (const bool older : {false, true}) {
        QTest::addRow("254 bytes, %s", older ? "over an older file" : "new") << latin << older;
        QTest::addRow("255 bytes, %s", older ? "over an older file" : "new")
            << QByteArray(251, 'b') + ".zod" << older;
        QTest::addRow("253 bytes of Chinese, %s", older ? "over an older file" : "new")
            << cjk << older;
    }
}

void TestWholeFile::longestNamesAreSaved()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, older);
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromUtf8(name));
    if (older)
        WriteTestFile(path, "older reading");
    const std::optional<QString> failure = WholeFile::Write(path, ReadingSizedContent());
    QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
    QCOMPARE(FileContent(path), ReadingSizedContent());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QString::fromUtf8(name)});
}

// What the name holds decides: a new file is made as asked (here this user's alone); a file,
// or the file a link leads to, is exchanged for the new one in one step (a reader of the older
// file, holding it open, still reads it whole: it was never written into), the link staying a
// link; a link to a device, or a folder, is refused and left as it was. No temporary file stays.
void TestWholeFile::whatTheNameHolds_data()
{
    QTest::addColumn<FileKind>("kind");
    QTest::addColumn<bool>("written");
    QTest::newRow("nothing") << FileKind::Missing << true;
    QTest::newRow("a file") << FileKind::Content << true;
    QTest::newRow("a link to a file") << FileKind::LinkToFile << true;
    QTest::newRow("a link to a device") << FileKind::LinkToNullDevice << false;
    QTest::newRow("a folder") << FileKind::Folder << false;
}

void TestWholeFile::whatTheNameHolds()
{
    QFETCH(FileKind, kind);
    QFETCH(bool, written);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("file"));
    QVERIFY(MakeFileKind(kind, path, "older"));
    const QStringList before =
        QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    const bool older = kind == FileKind::Content || kind == FileKind::LinkToFile;
    QFile reader(kind == FileKind::LinkToFile ? LinkedPath(path) : path);
    if (older)
        QVERIFY(reader.open(QIODevice::ReadOnly));

    const std::optional<QString> failure = WholeFile::Write(path, ReadingSizedContent(), 0600);

    QCOMPARE(!failure, written);
    QCOMPARE(QDir(folder.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             kind == FileKind::Missing ? QStringList{"file"} : before);
    const QFileInfo name(path);
    QCOMPARE(name.isSymLink(), kind == FileKind::LinkToFile || kind == FileKind::LinkToNullDevice);
    if (kind == FileKind::LinkToNullDevice)
        QCOMPARE(name.symLinkTarget(), QStringLiteral("/dev/null"));
    QCOMPARE(name.isDir(), kind == FileKind::Folder);
    if (!written)
        return;
    QCOMPARE(FileContent(path), ReadingSizedContent());
    if (older) {
        QCOMPARE(reader.readAll(), QByteArray("older"));
        QCOMPARE(FileContent(reader.fileName()), ReadingSizedContent());
    } else {
        QCOMPARE(name.permissions() &
                     (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
    }
}

QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
