// The hand-over message: whatever a sender writes, parsing it never fails badly; a request it
// accepts is the call to the front or an absolute path within the byte limit with no NUL, and
// is exactly what a sender writes for that request; and every path a sender can write parses
// back to the same path.
#include "Check.h"
#include "instance/HandOver.h"
#include "platform/NativePath.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {
void checkSentPath(const QString &path)
{
    const QByteArray message = HandOver::Message(path);
    if (message.isEmpty()) {
        // Refused only for what cannot travel as it is.
        const QByteArray bytes = NativePath::ToNative(path);
        FUZZ_CHECK(!path.startsWith(u'/') || bytes.size() > HandOver::kMaxPathBytes ||
                       bytes.contains('\0') || NativePath::FromNative(bytes) != path,
                   path);
        return;
    }
    const std::optional<HandOver::Request> back = HandOver::ParseMessage(message);
    FUZZ_CHECK(back && back->path == path, path);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const std::optional<HandOver::Request> request = HandOver::ParseMessage(input)) {
        // The system's bytes of the name, those that are not UTF-8 included.
        const QByteArray path = NativePath::ToNative(request->path);
        if (request->isShow())
            FUZZ_CHECK(input.size() == 1, request->path);
        else
            FUZZ_CHECK(path.startsWith('/') && path.size() <= HandOver::kMaxPathBytes &&
                           !path.contains('\0'),
                       request->path);
        FUZZ_CHECK(HandOver::Message(request->path) == input, request->path);
    }
    // The input as the path a later copy was started with, read as UTF-8 and as UTF-16 (which
    // can hold lone surrogates).
    checkSentPath(QString::fromUtf8(input));
    std::u16string units(size / 2, u'\0');
    if (!units.empty())
        std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    checkSentPath(QString::fromStdU16String(units));
    return 0;
}
