// One reading as a window hands it to the next: its birth details and its text.
#pragma once

#include "engine/SunSign.h"

#include <QByteArray>

struct Reading {
    modZelvane::BirthDetails details;
    // The text as saved (RTF) when it came from a reading file or was saved, byte for byte: a
    // text left unchanged is saved as these bytes again. Empty while the reading has the text
    // the program makes for its details.
    QByteArray savedRtf;
};
