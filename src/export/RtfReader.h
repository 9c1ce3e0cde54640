// Reads RTF as the program's writer writes it into a rich text document.
#pragma once

#include <QByteArrayView>
#include <QString>

class QTextDocument;

struct RtfReadResult {
    bool ok = false;
    QString error; // why the text could not be read, when !ok
};
inline constexpr int kMaxRtfNesting = 200;
// Clears the document and fills it from the RTF; on failure the document is left empty.
RtfReadResult ReadRtf(QByteArrayView rtf, QTextDocument &document);
