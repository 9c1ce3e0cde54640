// The reading file (.zod): the preview's rich text as RTF, then a line break and four
// scrambled lines with the birth details (name, month, day, year), each ending in CR LF, so
// word processors open the file and the details travel with it.
#pragma once

#include "SunSign.h"

#include <QByteArray>
#include <QString>

QByteArray BirthDetailsBlock(const modZelvane::BirthDetails &details);
QByteArray ReadingFileContent(const QByteArray &rtf, const modZelvane::BirthDetails &details);

// Writes the whole file or nothing: on failure the earlier file stays as it was and the
// result names what failed.
struct WriteResult {
    bool ok = false;
    QString error;
};
WriteResult WriteWholeFile(const QString &path, const QByteArray &content);
