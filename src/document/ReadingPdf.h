// The preview's text as a PDF file (the preview's Save offers it) and on a printer: the same
// pages either way, laid out and drawn as Qt's own QTextDocument::print does, but once.
#pragma once

#include <QByteArray>

class QPagedPaintDevice;
class QTextDocument;

namespace ReadingPdf {

// The resolution the pages are laid out at, for the PDF and the printer alike. Qt never ends
// laying out a paragraph taller than 2^23 device pixels: at its own 1,200 dots per inch that
// is about 600 pages, which a text the program takes can fill (5,000 line breaks in 100
// points: 830 pages); at 300 it is four times as many, more than any text the program takes
// (RtfReader::kMaxPages, counted on a narrower page). The pages are drawn, not rastered: text
// and lines stay sharp.
inline constexpr int kDotsPerInch = 300;

// Draws the document's pages on the device (a printer or a PDF writer, its resolution set),
// with Qt's margins and page numbers, the device's page range if it has one. Qt's own print
// shapes a paragraph's whole text again for each page it is drawn on, so a paragraph over
// hundreds of pages took time growing with the square of its length (235 KB of tabs in one
// paragraph 3.3 s, 300,000 one-letter runs in one word never ended); here each paragraph
// keeps its shaped text from layout to drawing.
void Print(const QTextDocument &document, QPagedPaintDevice &device);

// The PDF's bytes; empty when the writer could not make them.
QByteArray FromDocument(const QTextDocument &document);

} // namespace ReadingPdf
