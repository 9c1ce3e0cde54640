/*
 * Scrambling and unscrambling share shiftText, which moves each character's code-page 1252 byte by
 * a signed shift and maps it back; unscrambling passes -kShift.
 */
#include "format/Scrambler.h"

#include "format/CodePage1252.h"

#include <limits>

namespace Scrambler {

namespace {
QString shiftText(QStringView text, int shift)
{
    QString result;
    if (text.size() > std::numeric_limits<qint16>::max())
        return result;
    result.reserve(text.size());
    for (const QChar ch : text) {
        const int code = CodePage1252::FromUnicode(ch) + shift;
        // Byte 252 plus 5 gives 257: that character is dropped, not wrapped.
        if (code >= 0 && code <= 255)
            result.append(CodePage1252::ToUnicode(static_cast<unsigned char>(code)));
    }
    return result;
}
} // namespace

QString ScrambleText(QStringView text)
{
    return shiftText(text, kShift);
}

QString UnscrambleText(QStringView text)
{
    return shiftText(text, -kShift);
}

} // namespace Scrambler
