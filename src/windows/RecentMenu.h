// File > Open Recent: the readings used last, newest first, and Clear List. The list is read
// from the settings each time the menu opens: another copy may have listed readings since, and
// start-up need not read it. Choosing an entry asks for the reading to be opened.
#pragma once

#include "settings/SettingsStore.h"

#include <QMenu>
#include <QPointer>

class RecentMenu : public QMenu {
    Q_OBJECT
public:
    RecentMenu(const QString &title, QWidget *parent);

    // Where the list is kept; without settings the list is empty.
    void setSettings(SettingsStore *settings) { m_settings = settings; }

signals:
    void readingChosen(const QString &path);

private:
    void fill();

    QPointer<SettingsStore> m_settings;
};
