// Settings files that Qt's own reading of values cannot survive or pays dearly for: what a
// damaged file or another program may leave under the program's settings name.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRandomGenerator>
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

// Seven picture values as Qt writes them (@Variant, a PNG each, about 130 kB of noise): Qt
// decodes every one as it reads the file.
inline QByteArray ImageSettings()
{
    QImage noise(300, 300, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, random.generate() | 0xFF000000);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("pictures.conf");
    {
        QSettings writer(path, QSettings::NativeFormat);
        writer.setValue("View/Zoom", 120);
        for (int i = 0; i < 7; ++i)
            writer.setValue(QStringLiteral("Pictures/%1").arg(i), noise);
    }
    return FileContent(path);
}
