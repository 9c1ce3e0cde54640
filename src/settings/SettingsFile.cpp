/*
 * Reads, classifies and replaces the settings file through POSIX calls. KindOf sorts a name with
 * stat, then lstat. Read checks the kind, opens without blocking, checks kind and size again with
 * fstat on that descriptor, reads at most one byte past kMaxBytes, and parses with SettingsText.
 * It returns the values with a Stamp taken from that same fstat. Write composes the text, writes
 * it whole and stamps the result; MakeFolder creates any missing parents first.
 */
#include "settings/SettingsFile.h"

#include "platform/WholeFile.h"
#include "settings/SettingsText.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SettingsFile {

namespace {

// The time becomes nanoseconds, e.g. 2 s and 5 ns give 2000000005.
Stamp stampOf(const struct stat &info)
{
    return Stamp{info.st_dev, info.st_ino, info.st_size,
                 qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

// Up to `limit` bytes from the descriptor; nothing when reading fails.
std::optional<QByteArray> readUpTo(int descriptor, qsizetype limit)
{
    QByteArray bytes;
    char piece[16 * 1024];
    // A read interrupted by EINTR neither appends nor returns, so it is simply retried; a read of
    // 0 is end of file.
    while (bytes.size() < limit) {
        const ssize_t got =
            ::read(descriptor, piece, std::min<qsizetype>(sizeof piece, limit - bytes.size()));
        if (got == 0)
            break;
        if (got < 0 && errno != EINTR)
            return std::nullopt;
        if (got > 0)
            bytes.append(piece, got);
    }
    return bytes;
}

} // namespace

Kind KindOf(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) == 0)
        return S_ISREG(info.st_mode) ? Kind::Regular : Kind::Other;
    // stat failed for a reason other than absence, such as an unsearchable folder.
    if (errno != ENOENT)
        return Kind::Other;
    // lstat succeeding here means a dangling link, which stays Other.
    return ::lstat(native.constData(), &info) != 0 && errno == ENOENT ? Kind::Missing : Kind::Other;
}

Stamp StampOf(const QString &path)
{
    struct stat info {};
    // A failed stat gives the default stamp, whose size -1 matches no real file.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? stampOf(info) : Stamp{};
}

std::optional<Contents> Read(const QString &path)
{
    switch (KindOf(path)) {
    case Kind::Missing:
        return Contents{};
    case Kind::Other:
        return std::nullopt;
    case Kind::Regular:
        break;
    }
    // Opened without waiting; then it must still be a regular file, now checked on the very
    // file that is read.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    struct stat info {};
    const bool regular =
        ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxBytes;
    // A byte past the limit tells a file that has grown since.
    const std::optional<QByteArray> bytes =
        regular ? readUpTo(descriptor, kMaxBytes + 1) : std::nullopt;
    ::close(descriptor);
    // More than kMaxBytes means the file grew after fstat.
    if (!bytes || bytes->size() > kMaxBytes)
        return std::nullopt;
    std::optional<QVariantMap> values = SettingsText::Parse(*bytes);
    if (!values)
        return std::nullopt;
    return Contents{std::move(*values), stampOf(info)};
}

bool MakeFolder(const QString &folder)
{
    const QByteArray native = QFile::encodeName(folder);
    // On ENOENT the parent is made first, then mkdir is tried again; recursion stops where path()
    // returns the folder itself.
    if (::mkdir(native.constData(), 0700) == 0 || errno == EEXIST)
        return true;
    const QString parent = QFileInfo(folder).path();
    return errno == ENOENT && parent != folder && MakeFolder(parent) &&
           (::mkdir(native.constData(), 0700) == 0 || errno == EEXIST);
}

std::optional<Stamp> Write(const QString &path, const QVariantMap &values)
{
    const std::optional<QByteArray> text = SettingsText::Compose(values);
    // The size is checked before writing, so the next Read accepts what is written.
    if (!text || text->size() > kMaxBytes || WholeFile::Write(path, *text, 0600))
        return std::nullopt;
    return StampOf(path);
}

} // namespace SettingsFile
