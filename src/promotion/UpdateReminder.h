// Every fourteen days, offers to look for a newer version of the program.
#pragma once

class SettingsStore;

namespace UpdateReminder {

inline constexpr int kReminderDays = 14;

// Reads the date of the last reminder (or first run) from the settings; on a first run stores
// today; more than fourteen days away from today, asks, stores today and on Yes opens the
// download page. An unreadable stored date is left alone and nothing is shown. A store that
// cannot write today's date at once ends it before the page opens (the store may still write
// the date later).
void CheckUpdateReminder(SettingsStore &settings);

} // namespace UpdateReminder
