// The user's zoom of the windows, from 100% to 200% of the desktop's text size, in steps of
// 10%: kept in the settings and applied as the program starts, before its first window.
#pragma once

#include <QString>

class SettingsStore;
class QVariant;

namespace Zoom {

inline constexpr int kSmallest = 100;
inline constexpr int kLargest = 200;
inline constexpr int kStep = 10;
inline const QString kSettingKey = QStringLiteral("View/Zoom");

// The zoom a setting's value names: a step within the range; anything else is 100.
int FromSetting(const QVariant &value);
// The zoom `steps` steps in (positive) or out (negative) from `percent`, within the range.
int Stepped(int percent, int steps);

// The zoom the windows are drawn at now.
int Current();
// Draws the windows made or laid out again from now on at this zoom of the desktop's text
// size (Layout::Scale).
void Apply(int percent);
// Applies the zoom the settings keep (100 without settings): one value read, no more.
void Start(const SettingsStore *settings);
// Keeps the zoom in the settings for the next start.
void Remember(SettingsStore &settings, int percent);

} // namespace Zoom
