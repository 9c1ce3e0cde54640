// The running program, with no window of its own: the single-instance hand-over, the user's
// settings, the reading in hand and its preview, the main window, the promotion rotation and
// the way out through the exit screen. A second copy hands its file (or a call to the front) to
// the first and ends.
#pragma once

#include "instance/HandOver.h"
#include "instance/SingleInstance.h"
#include "settings/SettingsStore.h"
#include "windows/ReadingInHand.h"
#include "windows/frmMain.h"

#include <QObject>
#include <QPointer>

#include <memory>

class Application : public QObject {
    Q_OBJECT
public:
    // lockDirectory empty: the user's runtime folder.
    explicit Application(const QString &lockDirectory = QString());
    ~Application() override;

    // The start-up sequence: single-instance test, seeding, the application's style, update
    // reminder, main window, promotion rotation, then the reading file if one is named (an
    // absolute path). A second copy hands its reading file to the running copy and ends
    // silently, or says that the file could not be handed over; without a file it asks the
    // running copy to come to the front, shows that the application is already running and
    // ends the program.
    void start(const QString &readingFile = QString());

    // Draws 1 to 6 and brings the main window's matching offer to the front.
    void drawPromotion();
    // The number drawn last (0 before the first draw).
    int promotionNumber() const { return m_promotionNumber; }

    frmMain *mainWindow() const { return m_main; }
    // The reading the main window shows, prints and saves; null before the start.
    ReadingInHand *readingInHand() const { return m_inHand.get(); }

private:
    // The main window closed: the exit screen takes over, and the program runs on until it is
    // closed.
    void showExitScreen();
    void refuseSecondCopy(const QString &readingFile);
    // A later copy's request, taken while the main window is still to come or open: a file to
    // open or a call to the front, served once the main window is there and, for a file, no
    // modal window is open.
    bool canTakeRequest() const { return !m_mainMade || m_main; }
    void serveRequest(const HandOver::Request &request);
    static constexpr int kModalWaitMs = 200;
    // A second copy started without a file waits this long for the running copy to come forward.
    static constexpr int kShowLimitMs = 2000;

    SingleInstance m_instance;
    std::unique_ptr<SettingsStore> m_settings;
    // Made with the main window, which reaches it; kept past its closing, as the settings are.
    std::unique_ptr<ReadingInHand> m_inHand;
    QPointer<frmMain> m_main;
    bool m_mainMade = false;
    int m_promotionNumber = 0;
};
