// The scrambler: text inside the code page comes back whole, byte for byte as the shift says;
// any text at all is scrambled without a crash into code-page characters only.
#include "Check.h"
#include "format/CodePage1252.h"
#include "format/Scrambler.h"

#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <limits>

namespace {

bool inCodePage(QChar ch)
{
    return CodePage1252::FromUnicode(ch) != CodePage1252::kReplacement || ch == u'?';
}

// The bytes as code-page text.
void checkCodePageText(const std::uint8_t *data, std::size_t size)
{
    QString text;
    QString expected; // the scrambled form: each byte shifted, those past 255 dropped
    QString kept;     // the bytes that survive the shift, which must come back
    for (std::size_t i = 0; i < size; ++i) {
        text.append(CodePage1252::ToUnicode(data[i]));
        if (data[i] + Scrambler::kShift <= 255) {
            expected.append(CodePage1252::ToUnicode(data[i] + Scrambler::kShift));
            kept.append(CodePage1252::ToUnicode(data[i]));
        }
    }
    const QString scrambled = Scrambler::ScrambleText(text);
    if (text.size() > std::numeric_limits<qint16>::max()) {
        FUZZ_CHECK(scrambled.isEmpty(), QString::number(text.size()));
        return;
    }
    FUZZ_CHECK(scrambled == expected, text);
    FUZZ_CHECK(Scrambler::UnscrambleText(scrambled) == kept, text);
}

// The bytes as raw UTF-16, lone surrogates and all.
void checkAnyText(const std::uint8_t *data, std::size_t size)
{
    const QStringView text(reinterpret_cast<const char16_t *>(data), qsizetype(size / 2));
    for (const QString &result : {Scrambler::ScrambleText(text), Scrambler::UnscrambleText(text)}) {
        FUZZ_CHECK(result.size() <= text.size(), text.toString());
        for (const QChar ch : result)
            FUZZ_CHECK(inCodePage(ch), QString::number(ch.unicode(), 16));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    checkCodePageText(data, size);
    // A copy, so the UTF-16 view is aligned.
    const QByteArray aligned(reinterpret_cast<const char *>(data), qsizetype(size));
    checkAnyText(reinterpret_cast<const std::uint8_t *>(aligned.constData()), size);
    return 0;
}
