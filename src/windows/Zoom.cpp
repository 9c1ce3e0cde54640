#include "windows/Zoom.h"

#include "settings/SettingsStore.h"
#include "windows/Layout.h"

#include <QApplication>
#include <QVariant>

#include <algorithm>

namespace Zoom {

namespace {
int current = kSmallest;
} // namespace

int FromSetting(const QVariant &value)
{
    bool number = false;
    const int percent = value.toInt(&number);
    if (!number || percent < kSmallest || percent > kLargest || percent % kStep != 0)
        return kSmallest;
    return percent;
}

int Stepped(int percent, int steps)
{
    return std::clamp(percent + steps * kStep, kSmallest, kLargest);
}

int Current()
{
    return current;
}

void Apply(int percent)
{
    current = std::clamp(percent, kSmallest, kLargest);
    // The desktop's text as it is now: menus and message boxes follow it, and so do the windows.
    Layout::SetScale(Layout::DesktopScale(QApplication::font()) * current / 100.0);
}

void Start(const SettingsStore *settings)
{
    Apply(settings ? FromSetting(settings->value(kSettingKey)) : kSmallest);
}

void Remember(SettingsStore &settings, int percent)
{
    settings.setValue(kSettingKey, percent);
}

} // namespace Zoom
