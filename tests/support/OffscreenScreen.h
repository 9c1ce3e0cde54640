// The offscreen platform with one screen of a given size, in device pixels: windows that fit
// a screen of that size show whole, larger ones scroll. Called before the application is made.
#pragma once

#include <QByteArray>
#include <QTemporaryFile>

inline void UseOffscreenScreen(int width, int height)
{
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
        return; // another platform's screens are its own
    static QTemporaryFile config;
    if (!config.open())
        return;
    config.write(QByteArray(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": )") +
                 QByteArray::number(width) + R"(, "height": )" + QByteArray::number(height) +
                 R"(, "logicalDpi": 96}]})");
    config.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
}
