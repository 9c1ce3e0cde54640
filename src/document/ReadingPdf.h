// The preview's text as a PDF file (the preview's Save offers it): the same pages a printer
// gets, made by Qt's own PDF writer.
#pragma once

#include <QByteArray>

class QTextDocument;

namespace ReadingPdf {

// The PDF's bytes; empty when the writer could not make them.
QByteArray FromDocument(const QTextDocument &document);

} // namespace ReadingPdf
