#include "platform/SaveTarget.h"

#include "platform/NativePath.h"

#include <QCoreApplication>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace SaveTarget {

namespace {
// The reasons are shown after "The reading could not be saved to "NAME":".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SaveTarget)
};

// As many links as the system itself follows in one look-up (Linux's MAXSYMLINKS).
constexpr int kMaxLinks = 40;

Target refused(const QString &reason)
{
    return {QString(), false, reason};
}

QString loop()
{
    return Texts::tr("its symbolic links lead round in a loop");
}

// What a file that is no regular file is.
QString kindName(mode_t mode)
{
    if (S_ISDIR(mode))
        return Texts::tr("a folder");
    if (S_ISFIFO(mode))
        return Texts::tr("a named pipe");
    if (S_ISSOCK(mode))
        return Texts::tr("a socket");
    return Texts::tr("a device"); // character or block: no other kind is left
}

// Where the link at `link`, holding `target`, leads.
QByteArray followed(const QByteArray &link, const QByteArray &target)
{
    if (target.startsWith('/'))
        return target;
    const qsizetype slash = link.lastIndexOf('/');
    return slash < 0 ? target : link.first(slash + 1) + target;
}

// A file reached through links is named by its folder's real path (no link, no "..") and its
// name, so the user is shown where it really is.
QString realPath(const QByteArray &native)
{
    const qsizetype slash = native.lastIndexOf('/');
    const QByteArray folder = slash < 0    ? QByteArrayLiteral(".")
                              : slash == 0 ? QByteArrayLiteral("/")
                                           : native.first(slash);
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(folder.constData(), nullptr),
                                                           &std::free);
    if (!real)
        return NativePath::FromNative(native);
    QByteArray path(real.get());
    if (!path.endsWith('/'))
        path += '/';
    return NativePath::FromNative(path + native.sliced(slash + 1));
}

} // namespace

Target Find(const QString &name)
{
    QByteArray current = NativePath::ToNative(name);
    for (int links = 0;; ++links) {
        struct stat status {};
        if (::lstat(current.constData(), &status) != 0) {
            const int error = errno;
            if (error == ELOOP)
                return refused(loop());
            if (links == 0)
                return {name, false, QString()};
            if (error != ENOENT && error != ENOTDIR)
                return {realPath(current), false, QString()};
            // Saving through it would make a file wherever it points.
            return refused(Texts::tr("it is a link to \"%1\", which does not exist")
                               .arg(NativePath::ForDisplay(realPath(current))));
        }
        if (S_ISLNK(status.st_mode)) {
            if (links == kMaxLinks)
                return refused(loop());
            QByteArray target(PATH_MAX, Qt::Uninitialized);
            const ssize_t size = ::readlink(current.constData(), target.data(), target.size());
            if (size >= 0 && size < target.size()) // else it changed since: looked at again
                current = followed(current, target.first(size));
            continue;
        }
        if (S_ISREG(status.st_mode))
            return {links == 0 ? name : realPath(current), true, QString()};
        const QString kind = kindName(status.st_mode);
        if (links == 0)
            return refused(Texts::tr("it is %1, not a regular file").arg(kind));
        return refused(Texts::tr("it is a link to \"%1\", %2, not a regular file")
                           .arg(NativePath::ForDisplay(realPath(current)), kind));
    }
}

} // namespace SaveTarget
