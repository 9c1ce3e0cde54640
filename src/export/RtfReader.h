// Reads RTF as the program's writer writes it into a rich text document, so that writing the
// document again gives the same bytes. Other RTF reads as far as it uses the same words; what
// it adds beyond them (pictures, objects, style sheets, other destinations) is skipped, and
// nothing it names (images, files, addresses) is ever loaded.
#pragma once

#include <QByteArrayView>
#include <QString>

class QTextDocument;

namespace RtfReader {

// Reads RTF as the program's writer writes it into a rich text document.
struct Result {
    bool ok = false;
    QString error; // why the text could not be read, when !ok (e.g. "it is nested deeper than 200
                   // groups")
};
// Groups inside groups, the outermost one counted: the writer's own output needs three.
inline constexpr int kMaxNesting = 200;
// Clears the document and fills it from the RTF; on failure the document is left empty.
// The document's default font takes the RTF's default face; undo starts afresh and the
// document is left unmodified. Time and memory are linear in the input.
Result Read(QByteArrayView rtf, QTextDocument &document);

// Whether Read would read the RTF, and if not why, without filling a document: the same
// parse, at a fraction of the cost (filling the document is most of a read's time).
Result Check(QByteArrayView rtf);

} // namespace RtfReader
