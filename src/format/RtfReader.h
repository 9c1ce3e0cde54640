// Reads RTF into a rich text document to be shown and edited: its text, paragraphs and their
// alignment, and each character's face, size, colour, bold, italic and underline, which is all
// the program's writer writes. Other RTF reads as far as it uses the same words; what it adds
// beyond them (pictures, objects, style sheets, other destinations) is skipped, and nothing it
// names (images, files, addresses) is ever loaded. A text kept unchanged is saved as the bytes
// it came as, never through this reader and the writer.
#pragma once

#include <QByteArrayView>
#include <QString>

class QTextDocument;

namespace RtfReader {

struct Result {
    bool ok = false;
    QString error; // why the text could not be read, when !ok (e.g. "it is nested deeper than 200
                   // groups")
    // The text holds more than a document takes: with ok, faces, colours or looks were mapped
    // onto kept ones, changes of look beyond kMaxLookChanges or marks beyond kMaxMarks left
    // out; without, it is longer than kMaxPages.
    bool capped = false;
};
// Groups inside groups, the outermost one counted: the writer's own output needs three.
inline constexpr int kMaxNesting = 200;
// What a document takes at most, far beyond what a reading and its typed notes use: Qt compares
// each new character format with each one it holds that hashes alike (the face is not part of
// the hash) and lays out text in every distinct font apart, so the number of fonts and formats
// decides the time. Faces in the font table beyond the first kMaxFaces take the default face;
// colours beyond the first kMaxColours the nearest one kept; a run or paragraph mark whose look
// would be the (kMaxLooks + 1)th takes the look of the text before it. Faces or colours the
// table names twice count once.
inline constexpr int kMaxFaces = 256;   // besides the default face
inline constexpr int kMaxColours = 256; // besides the automatic colour
inline constexpr int kMaxLooks = 1024;  // face, colour, size, bold, italic and underline
// Qt shapes, lays out and draws each stretch of text in one look apart, and a print or PDF draws
// all of them: a megabyte of one-letter runs in turn bold and not (300,000 changes of look) took
// 2.5 s to make its PDF. A run whose look would be the (kMaxLookChanges + 1)th change from the
// run before it keeps that run's look.
inline constexpr int kMaxLookChanges = 50000;
// Qt lays out a letter with all the combining marks on it as one piece, in time that grows
// faster than their number (150,000 accents on one letter took 3.6 s): marks on one letter
// beyond this many, as Unicode's stream-safe text allows, are left out.
inline constexpr int kMaxMarks = 30;
// Qt never ends laying out a document taller than 2^23 pixels (its positions overflow), and a
// few kilobytes of RTF can be that tall: a line in the largest size is 21,000 pixels high, an
// empty paragraph two bytes long. A text that could fill more pages than this, as the reader
// counts them generously (the preview's width, 10 inches a page), is refused: a megabyte of
// prose in the reading's sizes fills far fewer, and Qt lays out four times as many.
inline constexpr int kMaxPages = 2000;
// Which faces of the font table the runs keep.
enum class Faces {
    AsNamed,
    // Only those installed here; runs in another take the default face. Qt looks up the faces
    // to stand in for a face it lacks once for each script it shows in that face, and a
    // lookup costs milliseconds: 256 such faces cycling through twenty scripts kept the
    // preview laying out for a minute. Asked once a face, of a font database the application
    // has (a program without one keeps the faces as named).
    Installed,
};

// Clears the document and fills it from the RTF; on failure the document is left empty.
// The document's default font takes the RTF's default face; undo starts afresh and the
// document is left unmodified. Time and memory are linear in the input.
Result Read(QByteArrayView rtf, QTextDocument &document, Faces faces = Faces::AsNamed);

// Whether Read would read the RTF, and if not why, without filling a document: the same
// parse, at a fraction of the cost (filling the document is most of a read's time).
Result Check(QByteArrayView rtf);

} // namespace RtfReader
