// What a test puts where a reading file is to be opened from or saved to.
#pragma once

#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>

#include <sys/stat.h>
#include <unistd.h>

enum class FileKind {
    Content,
    Folder,
    Missing,
    Pipe,
    LinkToDevice,
    LinksInALoop,
    Unreadable,
    LinkToFile,
    LinkToPipe,
    LinkToNothing,
    LinkToNullDevice,
};
Q_DECLARE_METATYPE(FileKind)

// Where the links to a file, a pipe or nothing made at path lead: beside it, by a name of
// their own.
inline QString LinkedPath(const QString &path)
{
    return path + QStringLiteral(".linked");
}

// A link at path to LinkedPath(path), by its name alone (a relative link, as most are).
inline bool LinkBeside(const QString &path)
{
    return ::symlink(QFile::encodeName(QFileInfo(LinkedPath(path)).fileName()).constData(),
                     QFile::encodeName(path).constData()) == 0;
}

// Makes the kind of file at path: a file of this content (Unreadable: one its owner may only
// write), a folder, nothing, a named pipe, a link to a device (/dev/zero, which never ends
// when read; /dev/null, which takes every write, so writing it would seem to succeed), a link
// that leads back to itself through a second one beside it, or a link to what LinkedPath
// names beside it: a file of this content, a named pipe, nothing. False when it cannot.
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
    case FileKind::LinkToFile:
        WriteTestFile(LinkedPath(path), content);
        return LinkBeside(path);
    case FileKind::LinkToPipe:
        return MakeFileKind(FileKind::Pipe, LinkedPath(path)) && LinkBeside(path);
    case FileKind::LinkToNothing:
        return LinkBeside(path);
    case FileKind::LinkToNullDevice:
        return QFile::link(QStringLiteral("/dev/null"), path);
    }
    return false;
}
