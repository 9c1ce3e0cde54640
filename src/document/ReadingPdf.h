// The preview's text as a PDF file (the preview's Save offers it): the same pages a printer
// gets, made by Qt's own PDF writer.
#pragma once

#include <QByteArray>

class QTextDocument;

namespace ReadingPdf {

// The resolution the pages are laid out at, for the PDF and the printer alike. Qt never ends
// laying out a paragraph taller than 2^23 device pixels: at its own 1,200 dots per inch that
// is about 600 pages, which a text the program takes can fill (5,000 line breaks in 100
// points: 830 pages); at 300 it is four times as many, more than any text the program takes
// (RtfReader::kMaxPages, counted on a narrower page). The pages are drawn, not rastered: text
// and lines stay sharp.
inline constexpr int kDotsPerInch = 300;

// The PDF's bytes; empty when the writer could not make them.
QByteArray FromDocument(const QTextDocument &document);

} // namespace ReadingPdf
