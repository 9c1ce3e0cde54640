// The reading laid out as rich text for the preview: a title with the name and birth date,
// then the sign's characteristics, its health problems and the remedy.
#pragma once

#include "SunSign.h"

class QTextDocument;

// Leaves the document empty when no reading has been made.
void FillReadingDocument(QTextDocument &document, const modZelvane::BirthDetails &details);
