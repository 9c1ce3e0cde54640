#include "ReadOnlyFile.h"

#include <QFileInfo>

bool IsReadOnlyFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !(info.permissions() & QFileDevice::WriteOwner);
}
