// Reading files as the program saves them, for tests and benchmarks.
#pragma once

#include "document/ReadingDocument.h"
#include "format/ReadingFile.h"
#include "format/RtfWriter.h"

#include <QTextCursor>
#include <QTextDocument>

// The preview's text for a reading, as RTF, with these paragraphs typed below it.
inline QByteArray PreviewRtf(const modZelvane::BirthDetails &details,
                             const QString &paragraph = QString(), int times = 0)
{
    QTextDocument document;
    ReadingDocument::Fill(document, details);
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    for (int i = 0; i < times; ++i) {
        cursor.insertBlock();
        cursor.insertText(paragraph);
    }
    return RtfWriter::Write(document);
}

// The preview's text with the paragraph typed below it as often as fits in `size` bytes.
inline QByteArray PreviewRtfUpTo(const modZelvane::BirthDetails &details, const QString &paragraph,
                                 qsizetype size)
{
    const qsizetype bare = PreviewRtf(details).size();
    const qsizetype each = PreviewRtf(details, paragraph, 1).size() - bare;
    return PreviewRtf(details, paragraph, int((size - bare) / each));
}

// The file for a reading whose preview text had these paragraphs typed below it.
inline QByteArray SavedWithTypedText(const modZelvane::BirthDetails &details,
                                     const QString &paragraph, int times = 1)
{
    return ReadingFile::Content(PreviewRtf(details, paragraph, times), details);
}

// The file for a reading saved with the text the program makes.
inline QByteArray SavedReading(const modZelvane::BirthDetails &details)
{
    return ReadingFile::Content(PreviewRtf(details), details);
}

// The same file with line feeds alone where the program writes CR LF.
inline QByteArray LfOnly(QByteArray content)
{
    return content.replace("\r\n", "\n");
}
