// The reading laid out as rich text for the preview: a title with the name and birth date,
// then the sign's characteristics, its health problems and the remedy.
#pragma once

#include "document/Reading.h"
#include "engine/SunSign.h"
#include "format/RtfReader.h"

#include <QTimeZone>

#include <optional>

class QTextDocument;

namespace ReadingDocument {

// Leaves the document empty when no reading has been made. The cusp note's moment is told in
// the zone given, else in the computer's.
void Fill(QTextDocument &document, const modZelvane::BirthDetails &details,
          const std::optional<QTimeZone> &zone = std::nullopt);

// The reading's own text: the saved one when it has one, else the one made for its details.
// A saved text that cannot be read gives way to the made one, and the result says why. Its
// runs in faces not installed here show in its default face (RtfReader::Faces::Installed).
RtfReader::Result FillText(QTextDocument &document, const Reading &reading);

} // namespace ReadingDocument
