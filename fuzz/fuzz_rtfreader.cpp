// The RTF reader on any bytes: it ends, and when it reads them, the document it made is one
// the writer and reader agree on (within the reader's caps, its RTF reads back as the same text
// in the same look). The same agreement on documents made from the bytes as the program makes
// them: plain text, HTML, and the reading for a name; one beyond the caps is read into one
// within them, or refused as too long.
#include "Check.h"
#include "InputDocument.h"
#include "SameLook.h"
#include "document/ReadingDocument.h"
#include "engine/SunSign.h"
#include "format/RtfReader.h"
#include "format/RtfWriter.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// The writer's RTF of the document reads back as the same text in the same look; beyond the
// caps (never for a document the reader made) what is read agrees so.
void checkRoundTrip(const QTextDocument &document, bool withinCaps)
{
    const QByteArray written = RtfWriter::Write(document);
    SealedDocument read;
    const RtfReader::Result result = RtfReader::Read(written, read);
    FUZZ_CHECK(result.ok || result.capped,
               result.error + u'\n' + QString::fromLatin1(written.left(2000)));
    FUZZ_CHECK(!withinCaps || !result.capped, QStringLiteral("capped again"));
    if (!result.ok)
        return;
    if (result.capped) {
        checkRoundTrip(read, true);
        return;
    }
    const QString difference = LookDifference(document, read);
    FUZZ_CHECK(difference.isEmpty(), difference + u'\n' + QString::fromLatin1(written.left(2000)));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    StartGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    {
        SealedDocument document;
        const RtfReader::Result result = RtfReader::Read(bytes, document);
        FUZZ_CHECK(result.ok == result.error.isEmpty(), result.error);
        if (result.ok)
            checkRoundTrip(document, true);
        else
            FUZZ_CHECK(document.isEmpty(), result.error);
    }
    if (size == 0)
        return 0;
    SealedDocument document;
    if (data[0] & 4) {
        // The reading, for a name of the rest of the bytes and a month the first byte picks.
        const std::string name(reinterpret_cast<const char *>(data + 1), size - 1);
        const std::string month(modZelvane::kMonthNames[(data[0] >> 4) % 12]);
        ReadingDocument::Fill(document, modZelvane::AcceptBirthDetails(name, month, "21", "1976"));
    } else {
        FillFromInput(document, data, size);
    }
    checkRoundTrip(document, false);
    return 0;
}
