#include "promotion/UpdateReminder.h"

#include "desktop/Desktop.h"
#include "format/Scrambler.h"
#include "help/modHelp.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>

namespace UpdateReminder {

namespace {
const QString kSection = QStringLiteral("Settings");
const QString kKey = QStringLiteral("Duration");

QString settingsKey()
{
    return kSection + u'/' + Scrambler::ScrambleText(kKey);
}

void setToday(SettingsStore &settings)
{
    // ISO text reads back as the same date under every locale.
    settings.setValue(settingsKey(),
                      Scrambler::ScrambleText(Desktop::current().today().toString(Qt::ISODate)));
}

// Writes through at once; false when the store could not write it now.
bool storeToday(SettingsStore &settings)
{
    setToday(settings);
    return settings.write();
}
} // namespace

void CheckUpdateReminder(SettingsStore &settings)
{
    const QString stored = Scrambler::UnscrambleText(settings.value(settingsKey()).toString());
    if (stored.isEmpty()) {
        // Nothing waits on this write: the store writes it out once the program is running.
        setToday(settings);
        return;
    }

    const QDate storedDate = QDate::fromString(stored, Qt::ISODate);
    if (!storedDate.isValid())
        return;
    const qint64 difference = Desktop::current().today().daysTo(storedDate);
    if (difference >= -kReminderDays && difference <= kReminderDays)
        return;

    const Desktop::Answer answer = Desktop::current().showMessage(
        nullptr,
        QCoreApplication::translate("modHelp", "There may be an update to this software "
                                               "available\rDo you want to check for "
                                               "an update?"),
        Desktop::Icon::Information, Desktop::Buttons::YesNo);
    if (!storeToday(settings))
        return;
    if (answer == Desktop::Answer::Yes)
        modHelp::OpenProductDownload();
}

} // namespace UpdateReminder
