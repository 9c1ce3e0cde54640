// What a test puts where a reading file is to be opened from.
#pragma once

#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QMetaType>

#include <sys/stat.h>

enum class FileKind { Content, Folder, Missing, Pipe, LinkToDevice, LinksInALoop, Unreadable };
Q_DECLARE_METATYPE(FileKind)

// Makes the kind of file at path: a file of this content (Unreadable: one its owner may only
// write), a folder, nothing, a named pipe, a link to a device, or a link that leads back to
// itself through a second one beside it. False when it cannot.
inline bool MakeFileKind(FileKind kind, const QString &path, const QByteArray &content = {})
{
    switch (kind) {
    case FileKind::Content:
        WriteTestFile(path, content);
        return true;
    case FileKind::Folder:
        return QDir().mkpath(path);
    case FileKind::Missing:
        return !QFile::exists(path);
    case FileKind::Pipe:
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case FileKind::LinkToDevice:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case FileKind::LinksInALoop: {
        const QString back = path + QStringLiteral(".back");
        return QFile::link(back, path) && QFile::link(path, back);
    }
    case FileKind::Unreadable:
        WriteTestFile(path, content);
        return QFile::setPermissions(path, QFile::WriteOwner);
    }
    return false;
}
