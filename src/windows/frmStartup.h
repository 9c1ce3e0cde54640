// The hidden start-up form: runs the start-up sequence, then stays loaded and unseen until the
// program ends. Closing it ends the program.
#pragma once

#include "instance/HandOver.h"
#include "instance/SingleInstance.h"
#include "settings/SettingsStore.h"
#include "windows/frmMain.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class frmStartup : public QWidget {
    Q_OBJECT
public:
    // lockDirectory empty: the user's runtime folder.
    explicit frmStartup(const QString &lockDirectory = QString(), QWidget *parent = nullptr);
    ~frmStartup() override;

    // The start-up sequence: single-instance test, seeding, the application's style, update
    // reminder, main window, promotion rotation, then the reading file if one is named (an
    // absolute path). A second
    // copy hands its reading file to the running copy and ends silently, or says that the file
    // could not be handed over; without a file it asks the running copy to come to the front,
    // shows that the application is already running and ends the program.
    void Form_Load(const QString &readingFile = QString());

    // Draws 1 to 6 and brings the main window's matching offer to the front.
    void CoBrand_Randomize();

    qint16 intCoBrandRandomNumber = 0;
    frmMain *mainWindow() const { return m_main; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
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
    QPointer<frmMain> m_main;
    bool m_mainMade = false;
};
