// The link finder: every range lies inside the text, in order and apart; every link it finds
// can be opened; nothing but an http or https address is ever openable, whatever the text.
#include "Check.h"
#include "document/WebLinks.h"

#include <QUrl>

#include <cstddef>
#include <cstdint>

namespace {

void checkOpenable(QStringView linkText)
{
    const QString address = WebLinks::OpenableAddress(linkText);
    if (address.isEmpty())
        return;
    FUZZ_CHECK(address.startsWith(u"http://", Qt::CaseInsensitive) ||
                   address.startsWith(u"https://", Qt::CaseInsensitive),
               address);
    // What the desktop is handed; an address it cannot parse opens nothing.
    const QUrl url(address);
    FUZZ_CHECK(!url.isValid() || url.scheme() == u"http" || url.scheme() == u"https", address);
}

void checkText(QStringView text)
{
    qsizetype end = 0;
    for (const WebLinks::Link &link : WebLinks::Find(text)) {
        FUZZ_CHECK(link.start >= end && link.length > 0 && link.start + link.length <= text.size(),
                   QStringLiteral("%1+%2 after %3 in %4")
                       .arg(link.start)
                       .arg(link.length)
                       .arg(end)
                       .arg(text.size()));
        end = link.start + link.length;
        const QStringView linkText = text.sliced(link.start, link.length);
        FUZZ_CHECK(!WebLinks::OpenableAddress(linkText).isEmpty(), linkText.toString());
        checkOpenable(linkText);
    }
    checkOpenable(text);
}

} // namespace

// The first byte chooses how the rest is read: as UTF-8 or as raw UTF-16 (lone surrogates too).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    if (data[0] & 1)
        checkText(QString::fromUtf8(bytes));
    else
        checkText(
            QStringView(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2));
    return 0;
}
