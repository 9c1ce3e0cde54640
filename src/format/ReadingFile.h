// The reading file (.zod): the preview's rich text as RTF, then a line break and four
// scrambled lines with the birth details (name, month, day, year), each ending in CR LF, so
// word processors open the file and the details travel with it. The program's first design
// wrote the four lines alone; both forms read back. A time and place of birth travel inside
// the RTF as a destination that readers skip ({\*\zelvanebirth 14:30 Europe/Berlin}, last in
// the document), so earlier versions open such a file as before, and the four lines keep
// their form.
#pragma once

#include "birth/Birth.h"
#include "engine/SunSign.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace ReadingFile {

QByteArray BirthDetailsBlock(const modZelvane::BirthDetails &details);

// A text made fit to stand as a file's name: separators and the characters other systems
// refuse replaced by "_", at most 100 characters, no dot first (a name of dots would name a
// folder).
QString FileNameOf(const QString &text);

// The name the save dialog proposes for a reading: "NAME - SIGN.zod" (or another suffix), with
// characters that cannot stand in a file name replaced; "SIGN.zod" without a name,
// "Reading.zod" without both. The name is cut (at a character) so that the whole fits the
// 255 bytes a file name may have; " - SIGN.zod" stays.
QString SuggestedName(const modZelvane::BirthDetails &details,
                      const QString &suffix = QStringLiteral("zod"));
QByteArray Content(const QByteArray &rtf, const modZelvane::BirthDetails &details);

// A reading read back: what the name box and the three lists are to show, already checked as
// a proceed checks typed input.
struct Entry {
    QString name;
    int monthPosition = 0;
    int dayPosition = 0;
    int yearPosition = 0;
    QString time; // "14:30", "02:30+02:00"; empty when not known
    QString zone; // the database's name; empty for the computer's zone
};
// Either the entry or why the file is no reading ("it is a folder", ...). With an entry, a
// file that starts as RTF also gives the text saved before the birth details: savedRtf when it
// could be read, otherwise textError says why not (the details still open).
struct ReadResult {
    std::optional<Entry> entry;
    QString error;
    QByteArray savedRtf;
    QString textError;
    // Why a saved time or place of birth could not be used (a zone this computer's database
    // lacks): the entry opens without them.
    QString birthError;
};

// The keyword of the destination that keeps the time and place of birth.
inline constexpr char kBirthDestination[] = "{\\*\\zelvanebirth ";

// The RTF with the details' time and place kept in it, last before its closing brace; the RTF
// as it is when they have neither.
QByteArray WithBirthMoment(const QByteArray &rtf, const modZelvane::BirthDetails &details);

// Only the file's end is read: the block's lines cannot be longer than this, so a file of any
// size opens or is refused at once.
inline constexpr qint64 kTailBytes = 64 * 1024;
// A saved text larger than this is not loaded: the details open without it. A reading's text is
// about 5 KB; a mebibyte holds it with a book of typed notes (or 95,000 characters beyond the
// code page, 11 bytes each), and any text that size, whatever it holds, is read, shown in the
// preview and saved as a PDF within 2 s of processor time and 300 MB each (bench/hostile_readings,
// whose figures the README gives); twice the size would not keep within two seconds.
inline constexpr qint64 kMaxSavedTextBytes = 1024 * 1024;

ReadResult Read(const QString &path);

// The birth details an entry stands for, its sign and remedy those of the Sun at the time and
// place saved. A time the zone's clocks did not show is refused: the details are then those of
// the day at noon in this computer's zone, and the refusal says why.
struct EntryBirth {
    modZelvane::BirthDetails details;
    std::optional<Birth::Refusal> refusal;
};
EntryBirth BirthOf(const Entry &entry);
// The same checks on a file's whole content.
ReadResult Parse(const QByteArray &content);

} // namespace ReadingFile
