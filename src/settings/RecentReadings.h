// The reading files the user opened or saved last, newest first, kept in the user's settings
// beside the update reminder's entry. Every copy of the program the user runs keeps its readings
// in the one list: each change is made to the list as the settings file holds it when written.
#pragma once

#include <QStringList>

class SettingsStore;

namespace RecentReadings {

inline constexpr int kMaxEntries = 8;

// The stored list: absolute paths, newest first, at most kMaxEntries, no repeats. A name's
// bytes that are not UTF-8 come back as NativePath keeps them, so the name opens its file.
QStringList Load(const SettingsStore &settings);
// Puts the file first (moving it up when listed already) and drops the oldest past the limit.
void Add(SettingsStore &settings, const QString &path);
void Remove(SettingsStore &settings, const QString &path);
void Clear(SettingsStore &settings);

} // namespace RecentReadings
