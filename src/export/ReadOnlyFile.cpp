/*
 * Detects an existing regular file lacking the owner's write permission and words the refusal to
 * replace it.
 */
#include "ReadOnlyFile.h"

#include <QFileInfo>

bool IsReadOnlyFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !(info.permissions() & QFileDevice::WriteOwner);
}

QString ReadOnlyRefusal(const QString &path)
{
    return u'"' + path +
           QStringLiteral("\" is read-only and cannot be replaced. Choose another name.");
}
