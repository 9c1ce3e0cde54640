/*
 * Fills the menu anew each time it is about to show, so its entries follow the settings as they
 * are then, not as they were when the menu was built.
 */
#include "windows/RecentMenu.h"

#include "settings/RecentReadings.h"
#include "windows/RecentMenuText.h"

#include <QCoreApplication>

namespace {
// The menu's texts stay in the main window's context, where the translations have them.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(frmMain)
};
} // namespace

RecentMenu::RecentMenu(const QString &title, QWidget *parent) : QMenu(title, parent)
{
    setObjectName(QStringLiteral("mnuRecent"));
    connect(this, &QMenu::aboutToShow, this, &RecentMenu::fill);
    setToolTipsVisible(true); // the whole path of a shortened entry
}

void RecentMenu::fill()
{
    // Clearing first drops the actions and connections from the last opening, so entries are not
    // doubled.
    clear();
    if (m_settings)
        m_settings->refresh(); // another copy may have listed readings since
    const QStringList recent = m_settings ? RecentReadings::Load(*m_settings) : QStringList();
    for (qsizetype i = 0; i < recent.size(); ++i) {
        const QString &path = recent.at(i);
        // i + 1 makes the mnemonic one-based ("&1" for the first path), while the object name
        // keeps the zero-based index.
        QAction *entry = addAction(RecentMenuText::Label(i + 1, path, fontMetrics()));
        entry->setToolTip(RecentMenuText::ToolTip(path));
        entry->setObjectName(QStringLiteral("mnuRecent(%1)").arg(i));
        entry->setData(path);
        connect(entry, &QAction::triggered, this, [this, path] { emit readingChosen(path); });
    }
    if (recent.isEmpty()) {
        QAction *none = addAction(Texts::tr("No Recent Readings"));
        none->setEnabled(false);
    }
    addSeparator();
    QAction *clearList = addAction(Texts::tr("&Clear List"));
    clearList->setObjectName(QStringLiteral("mnuRecentClear"));
    clearList->setEnabled(!recent.isEmpty());
    // Only the settings change here; the menu shows the emptied list the next time it opens and
    // fill runs again.
    connect(clearList, &QAction::triggered, this, [this] {
        if (m_settings)
            RecentReadings::Clear(*m_settings);
    });
}
