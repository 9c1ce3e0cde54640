// File names as the system's bytes: any bytes, taken as text the program's way, give back the
// same bytes; bytes that are UTF-8 read as Qt reads them; the name as shown is well-formed text.
#include "Check.h"
#include "platform/NativePath.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray native(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString path = NativePath::FromNative(native);
    FUZZ_CHECK(NativePath::ToNative(path) == native, QString::fromLatin1(native.toHex()));
    const QString utf8 = QString::fromUtf8(native);
    if (utf8.toUtf8() == native)
        FUZZ_CHECK(path == utf8, QString::fromLatin1(native.toHex()));
    const QString shown = NativePath::ForDisplay(path);
    FUZZ_CHECK(shown.size() == path.size() && shown.isValidUtf16(),
               QString::fromLatin1(native.toHex()));
    return 0;
}
