// The preview's text as a PDF file, for those without a printer: the same pages the printer
// gets, made by Qt's own PDF writer.
#pragma once

#include <QByteArray>

class QTextDocument;

namespace ReadingPdf {

// The PDF's bytes; empty when the writer could not make them.
QByteArray FromDocument(const QTextDocument &document);

} // namespace ReadingPdf
