// The reading laid out as rich text for the preview: a title with the name and birth date,
// then the sign's characteristics, its health problems and the remedy.
#pragma once

#include "document/Reading.h"
#include "engine/SunSign.h"
#include "format/RtfReader.h"

class QTextDocument;

namespace ReadingDocument {

// Leaves the document empty when no reading has been made. The notes on the birth's moment
// are told in the birth's zone (the computer's when the details name none).
void Fill(QTextDocument &document, const Reading &reading);
// The same for the reading of these details.
void Fill(QTextDocument &document, const modZelvane::BirthDetails &details);

// The reading's own text: the saved one when it has one, else the one made for its details.
// A saved text that cannot be read gives way to the made one, and the result says why. Its
// runs in faces not installed here show in its default face (RtfReader::Faces::Installed).
RtfReader::Result FillText(QTextDocument &document, const Reading &reading);

// The document's text, a paragraph a line, with its no-break spaces kept: the French typography
// puts them before ":" and "!", where QTextDocument::toPlainText writes plain spaces.
QString PlainText(const QTextDocument &document);

} // namespace ReadingDocument
