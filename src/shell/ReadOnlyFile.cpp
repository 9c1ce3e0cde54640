/*
 * Tells whether a file about to be replaced is read-only, and words the refusal shown for it.
 */
#include "ReadOnlyFile.h"

#include <QCoreApplication>
#include <QFileInfo>

bool IsReadOnlyFile(const QString &path)
{
    const QFileInfo info(path);
    // Only the owner's write bit counts; a missing path or a folder is never read-only.
    return info.exists() && info.isFile() && !(info.permissions() & QFileDevice::WriteOwner);
}

QString ReadOnlyRefusal(const QString &path)
{
    return QCoreApplication::translate("ReadOnlyFile",
                                       "\"%1\" is read-only and cannot be replaced. Choose "
                                       "another name.")
        .arg(path);
}
