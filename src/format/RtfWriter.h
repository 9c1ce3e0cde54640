// Writes a rich text document as RTF 1.x, so any word processor opens it.
#pragma once

#include <QByteArray>

class QTextDocument;

namespace RtfWriter {

QByteArray Write(const QTextDocument &document);

} // namespace RtfWriter
