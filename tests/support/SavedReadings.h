// Reading files as the program saves them, for tests and benchmarks.
#pragma once

#include "ReadingDocument.h"
#include "ReadingFile.h"
#include "RtfWriter.h"

#include <QTextCursor>
#include <QTextDocument>

// The file for a reading whose preview text had these paragraphs typed below it.
inline QByteArray SavedWithTypedText(const modZelvane::BirthDetails &details,
                                     const QString &paragraph, int times = 1)
{
    QTextDocument document;
    FillReadingDocument(document, details);
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    for (int i = 0; i < times; ++i) {
        cursor.insertBlock();
        cursor.insertText(paragraph);
    }
    return ReadingFileContent(WriteRtf(document), details);
}
