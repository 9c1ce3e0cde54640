#include "platform/NativePath.h"

#include <QStringDecoder>

namespace NativePath {

namespace {
constexpr char16_t kFirstKeptByte = 0xDC80; // U+DC80 + 0x80 .. 0xFF

// Well-formed UTF-8 as text. QString::fromUtf8 drops a byte order mark at the start, which
// would lose three bytes of a name that begins with one (or of a stretch after a kept byte).
QString decoded(QByteArrayView utf8)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

// The length of the well-formed UTF-8 sequence at `at`, or 0 (RFC 3629: no overlong form, no
// surrogate, nothing above U+10FFFF).
qsizetype sequenceLength(QByteArrayView bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) {
        return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0;
    };
    const auto follows = [&](qsizetype i, unsigned char low = 0x80, unsigned char high = 0xBF) {
        return byte(i) >= low && byte(i) <= high;
    };
    const unsigned char first = byte(at);
    if (first < 0x80)
        return 1;
    if (first >= 0xC2 && first <= 0xDF)
        return follows(at + 1) ? 2 : 0;
    if (first >= 0xE0 && first <= 0xEF) {
        const bool second = first == 0xE0   ? follows(at + 1, 0xA0)
                            : first == 0xED ? follows(at + 1, 0x80, 0x9F)
                                            : follows(at + 1);
        return second && follows(at + 2) ? 3 : 0;
    }
    if (first >= 0xF0 && first <= 0xF4) {
        const bool second = first == 0xF0   ? follows(at + 1, 0x90)
                            : first == 0xF4 ? follows(at + 1, 0x80, 0x8F)
                                            : follows(at + 1);
        return second && follows(at + 2) && follows(at + 3) ? 4 : 0;
    }
    return 0;
}

} // namespace

std::optional<unsigned char> KeptByte(const QString &path, qsizetype at)
{
    const char16_t unit = path.at(at).unicode();
    if (unit < kFirstKeptByte || unit > kFirstKeptByte + 0x7F ||
        (at > 0 && path.at(at - 1).isHighSurrogate()))
        return std::nullopt;
    return static_cast<unsigned char>(unit - kFirstKeptByte + 0x80);
}

QString FromNative(QByteArrayView native)
{
    QString path;
    path.reserve(native.size());
    qsizetype plain = 0; // start of the well-formed stretch not yet decoded
    for (qsizetype i = 0; i < native.size();) {
        if (const qsizetype length = sequenceLength(native, i)) {
            i += length;
            continue;
        }
        path += decoded(native.sliced(plain, i - plain));
        path += QChar(kFirstKeptByte + (static_cast<unsigned char>(native[i]) - 0x80));
        plain = ++i;
    }
    path += decoded(native.sliced(plain));
    return path;
}

QByteArray ToNative(const QString &path)
{
    QByteArray native;
    native.reserve(path.size());
    qsizetype plain = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        const std::optional<unsigned char> kept = KeptByte(path, i);
        if (!kept)
            continue;
        native += QStringView(path).sliced(plain, i - plain).toUtf8();
        native += static_cast<char>(*kept);
        plain = i + 1;
    }
    native += QStringView(path).sliced(plain).toUtf8();
    return native;
}

QString ForDisplay(const QString &path)
{
    QString shown = path;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (KeptByte(path, i))
            shown[i] = QChar::ReplacementCharacter;
    }
    return shown;
}

} // namespace NativePath
