/*
 * Tells whether an existing regular file has its owner's write bit cleared, and words the message
 * that refuses to replace it.
 */
#include "desktop/ReadOnlyFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ReadOnlyFile {

bool IsReadOnly(const QString &path)
{
    const QFileInfo info(path);
    // A folder or a missing path never counts as read-only here.
    return info.exists() && info.isFile() && !(info.permissions() & QFileDevice::WriteOwner);
}

QString Refusal(const QString &path)
{
    return QCoreApplication::translate("ReadOnlyFile",
                                       "\"%1\" is read-only and cannot be replaced. Choose "
                                       "another name.")
        .arg(path);
}

} // namespace ReadOnlyFile
