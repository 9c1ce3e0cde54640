// Settings files that Qt's own reading of values cannot survive or pays dearly for: what a
// damaged file or another program may leave under the program's settings name.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include "TestFiles.h"

// One value of lists nested in lists, ~450 kB, as Qt writes a QVariantList (its oldest stream
// version): each level is type 9 (a list) of one item. Qt's loading recurses once per level and
// runs out of stack (SIGSEGV with Qt 6.4).
inline QByteArray NestedListsSettings()
{
    QByteArray value;
    for (int level = 0; level < 26'500; ++level)
        value += R"(\0\0\0\t\0\0\0\x1)";
    return "[General]\nkept=1\n\n[View]\nZoom=120\nnested=@Variant(" + value + ")\n";
}

// Seven picture values as Qt writes them (@Variant, a PNG each): small in the file, 16 MB each
// once decoded, which Qt does for every one as it reads the file. The file stays within 1 MiB,
// so only what it holds makes it damaged.
inline QByteArray ImageSettings()
{
    QImage picture(2048, 2048, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x / 8, y / 8, 128));
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("pictures.conf");
    {
        QSettings writer(path, QSettings::NativeFormat);
        writer.setValue("View/Zoom", 120);
        for (int i = 0; i < 7; ++i)
            writer.setValue(QStringLiteral("Pictures/%1").arg(i), picture);
    }
    return FileContent(path);
}
