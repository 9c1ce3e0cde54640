// Files a test puts in place and reads back.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

// Writes the bytes as the whole file and gives back its path. A test that cannot set up its
// file stops here rather than fail later for a reason not its own.
inline QString WriteTestFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The file's whole content; empty when it cannot be read.
inline QByteArray FileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A reading-sized file content, larger than the file layer's write buffer.
inline QByteArray ReadingSizedContent()
{
    QByteArray bytes;
    for (int line = 0; bytes.size() < 10'000; ++line)
        bytes += "{\\pard line " + QByteArray::number(line) + " of the reading\\par}\r\n";
    return bytes;
}
