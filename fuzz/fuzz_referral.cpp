// The referral address: whatever the five form values hold, each parses back exactly as its own
// query item, the product address rides along unchanged, and scheme, host and path stay the
// referral page's.
#include "Check.h"
#include "help/modHelp.h"
#include "promotion/modTellAFriend.h"

#include <QUrl>
#include <QUrlQuery>

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    std::array<QString, modTellAFriend::kFieldCount> values;
    for (QString &value : values)
        value = QString::fromStdString(input.ConsumeRandomLengthString(size));
    const QString address =
        modTellAFriend::ComposeReferralURL({values[0], values[1], values[2], values[3], values[4]});
    const QUrl url(address, QUrl::StrictMode);
    FUZZ_CHECK(url.isValid(), address + u'\n' + url.errorString());
    const QUrl page(modHelp::WwwHomeSiteAddress() + QStringLiteral("/qvzt-refer-a-friend.php"));
    FUZZ_CHECK(url.scheme() == page.scheme() && url.host() == page.host() &&
                   url.path() == page.path() && url.port() == page.port() &&
                   url.userInfo().isEmpty() && !url.hasFragment(),
               address);

    // Each value is read back as the page reads it: percent-decoded bytes taken as UTF-8. (Qt's
    // own decoding leaves noncharacters such as U+FFFFF encoded, so it cannot be the judge.)
    const QUrlQuery query(url);
    const auto items = query.queryItems(QUrl::FullyEncoded);
    const auto decoded = [&](qsizetype i) {
        return QString::fromUtf8(QByteArray::fromPercentEncoding(items[i].second.toLatin1()));
    };
    FUZZ_CHECK(items.size() == 6, address);
    for (std::size_t i = 0; i < values.size(); ++i) {
        FUZZ_CHECK(items[qsizetype(i)].first == QStringLiteral("taf%1").arg(i + 1), address);
        FUZZ_CHECK(decoded(qsizetype(i)) == values[i], address + u'\n' + values[i]);
    }
    FUZZ_CHECK(items[5].first == u"taf6" && decoded(5) == modHelp::ProductSiteAddress() + u'/',
               address);
    return 0;
}
