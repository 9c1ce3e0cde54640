// The settings file as the program reads it: any bytes are read or refused as damaged at once,
// within the bounds, and what is read holds only the plain types the program writes.
#include "Check.h"
#include "settings/SettingsText.h"

#include <QStringList>
#include <QVariant>

#include <cstddef>
#include <cstdint>

namespace {
bool plainItem(const QVariant &item)
{
    const int type = item.typeId();
    return !item.isValid() || type == QMetaType::QString || type == QMetaType::QByteArray;
}

bool plain(const QVariant &value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().size() <= SettingsText::kMaxListItems;
    if (value.typeId() != QMetaType::QVariantList)
        return plainItem(value);
    const QVariantList items = value.toList();
    if (items.size() > SettingsText::kMaxListItems)
        return false;
    for (const QVariant &item : items) {
        if (!plainItem(item))
            return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<QVariantMap> values = SettingsText::Parse(text);
    if (!values)
        return 0;
    FUZZ_CHECK(values->size() <= SettingsText::kMaxKeys, QString::fromLatin1(text.toHex()));
    for (auto it = values->cbegin(); it != values->cend(); ++it)
        FUZZ_CHECK(plain(it.value()), QString::fromLatin1(text.toHex()));
    return 0;
}
