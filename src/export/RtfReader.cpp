/*
 * Empties the document and returns a failed result with a fixed reason; the RTF bytes are never
 * read.
 */
#include "RtfReader.h"

#include <QTextDocument>

RtfReadResult ReadRtf(QByteArrayView rtf, QTextDocument &document)
{
    document.clear();
    (void)rtf;
    return {false, QStringLiteral("not yet")};
}
