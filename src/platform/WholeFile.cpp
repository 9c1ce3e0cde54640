#include "platform/WholeFile.h"

#include "platform/NativePath.h"
#include "platform/SaveTarget.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace WholeFile {

namespace {
// The reasons are shown after "The reading could not be saved to "NAME":".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(WholeFile)
};

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString changedMeanwhile()
{
    return Texts::tr("it changed while it was being saved");
}

// A descriptor closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    ~Descriptor()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_descriptor; }

private:
    int m_descriptor;
};

SystemCalls &calls()
{
    static SystemCalls inUse = DefaultSystemCalls();
    return inUse;
}

// Makes a new file of this mode in the folder, under a short free name (".zelvane-XXXXXXXX"), so
// that a name as long as the system allows has its temporary file beside it too: its
// descriptor, or -1 with errno set.
int createBeside(int folder, QByteArray &temporary, mode_t mode)
{
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int tries = 0; tries < 100; ++tries) {
        temporary = ".zelvane-";
        for (int i = 0; i < 8; ++i)
            temporary += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
        const int descriptor =
            ::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

// The whole content, or false with errno set (a full disk shows here, not later).
bool writeAll(int descriptor, const QByteArray &content)
{
    for (qsizetype done = 0; done < content.size();) {
        const ssize_t written = ::write(descriptor, content.constData() + done,
                                        static_cast<size_t>(content.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// Whether the name in the folder is the file of this identity: nothing else, nothing at all.
bool isFile(int folder, const char *name, const struct stat &file)
{
    struct stat now {};
    return ::fstatat(folder, name, &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == file.st_dev &&
           now.st_ino == file.st_ino;
}

// A file system that has no such rename (EINVAL from most, EOPNOTSUPP or ENOSYS from some FUSE
// ones).
bool flagsNotOffered(int error)
{
    return error == EINVAL || error == EOPNOTSUPP || error == ENOSYS;
}

// Puts the new file (`fresh`, under the temporary name) in the name's place. Whatever is there
// is swapped out in the same step and deleted only when it is a regular file; anything else
// goes back. With no file there, the new one never goes over one that comes meanwhile. Where
// the file system cannot swap, the last look decides and a plain rename replaces the file.
// Nothing when done; otherwise why not, and the new file is gone.
std::optional<QString> putInPlace(int folder, const QByteArray &temporary, const QByteArray &name,
                                  const struct stat &fresh)
{
    const char *from = temporary.constData();
    const char *to = name.constData();
    const auto failed = [&](const QString &reason) {
        ::unlinkat(folder, from, 0);
        return reason;
    };
    for (int tries = 0; tries < 10; ++tries) {
        if (calls().renameAt2(folder, from, folder, to, RENAME_EXCHANGE) == 0) {
            struct stat old {};
            // A file system that takes the swap for a plain rename (some FUSE ones ignore the
            // flags) has put the new file in place and dropped the old one: that is a save.
            if (::fstatat(folder, from, &old, AT_SYMLINK_NOFOLLOW) != 0)
                return isFile(folder, to, fresh) ? std::nullopt
                                                 : std::optional<QString>(changedMeanwhile());
            if (isFile(folder, from, fresh)) {
                errno = EINVAL; // it answered but swapped nothing: as one that cannot swap
            } else if (S_ISREG(old.st_mode)) {
                ::unlinkat(folder, from, 0);
                return std::nullopt;
            } else {
                if (calls().renameAt2(folder, from, folder, to, RENAME_EXCHANGE) != 0)
                    return systemReason(errno); // what came is kept, under the new file's name
                return failed(changedMeanwhile());
            }
        }
        if (errno == ENOENT) { // nothing there
            if (calls().renameAt2(folder, from, folder, to, RENAME_NOREPLACE) == 0)
                return std::nullopt;
            if (errno == EEXIST) // something came meanwhile: swapped as above
                continue;
        }
        if (!flagsNotOffered(errno))
            return failed(systemReason(errno));
        // A file system that cannot swap: the last look decides.
        struct stat now {};
        if (::fstatat(folder, to, &now, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(now.st_mode))
            return failed(changedMeanwhile());
        if (::renameat(folder, from, folder, to) != 0)
            return failed(systemReason(errno));
        return std::nullopt;
    }
    return failed(changedMeanwhile());
}
} // namespace

SystemCalls DefaultSystemCalls()
{
    return {::fchmod,
            [](int fromFolder, const char *from, int toFolder, const char *to, unsigned flags) {
                return ::renameat2(fromFolder, from, toFolder, to, flags);
            }};
}

SystemCalls ReplaceSystemCalls(const SystemCalls &replacement)
{
    return std::exchange(calls(), replacement);
}

std::optional<QString> Write(const QString &path, const QByteArray &content, mode_t newFileMode)
{
    const SaveTarget::Target target = SaveTarget::Find(path);
    if (!target.refusal.isEmpty())
        return target.refusal;
    const QByteArray native = NativePath::ToNative(target.path);
    const qsizetype slash = native.lastIndexOf('/');
    const QByteArray name = native.sliced(slash + 1);
    // Held open, so the folder cannot change under the steps below.
    const Descriptor folder(::open(slash < 0    ? "."
                                   : slash == 0 ? "/"
                                                : native.first(slash).constData(),
                                   O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0)
        return systemReason(errno);
    struct stat old {};
    const bool replaces =
        ::fstatat(folder.get(), name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(old.st_mode);
    // A file this process may not write is not replaced behind its back, though the folder
    // would allow it.
    if (replaces && ::faccessat(folder.get(), name.constData(), W_OK, AT_EACCESS) != 0)
        return systemReason(errno);
    // Until it takes the old file's place, only its owner may read the new one; then it has the
    // old one's permissions.
    QByteArray temporary;
    const Descriptor file(createBeside(folder.get(), temporary, replaces ? 0600 : newFileMode));
    if (file.get() < 0)
        return systemReason(errno);
    // Permissions are kept where the file system has them: FAT has none to set (EPERM, or
    // ENOSYS through FUSE), and the new file then has what the file system gives every file.
    if (replaces)
        calls().changeMode(file.get(), old.st_mode & 0777);
    struct stat fresh {};
    if (!writeAll(file.get(), content) || ::fsync(file.get()) != 0 ||
        ::fstat(file.get(), &fresh) != 0) {
        const int error = errno;
        ::unlinkat(folder.get(), temporary.constData(), 0);
        return systemReason(error);
    }
    return putInPlace(folder.get(), temporary, name, fresh);
}

} // namespace WholeFile
