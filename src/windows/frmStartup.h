// The hidden start-up form: runs the start-up sequence, then stays loaded and unseen until the
// program ends. Closing it ends the program.
#pragma once

#include "SingleInstance.h"
#include "frmMain.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QSettings;

class frmStartup : public QWidget {
    Q_OBJECT
public:
    // lockDirectory empty: the user's runtime folder.
    explicit frmStartup(const QString &lockDirectory = QString(), QWidget *parent = nullptr);
    ~frmStartup() override;

    // The start-up sequence: single-instance test, seeding, update reminder, main window,
    // promotion rotation, then the reading file if one is named (an absolute path). A second
    // copy hands its reading file to the running copy and ends silently; without one, or when
    // the running copy does not take it, it shows its message and ends the program.
    void Form_Load(const QString &readingFile = QString());

    // Draws 1 to 6 and brings the main window's matching offer to the front.
    void CoBrand_Randomize();

    qint16 intCoBrandRandomNumber = 0;
    frmMain *mainWindow() const { return m_main; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // A file handed over by a later copy: opened once this call has returned.
    bool takeHandedOverFile(const QString &path);
    void openHandedOverFile(const QString &path);
    static constexpr int kModalWaitMs = 200;

    SingleInstance m_instance;
    std::unique_ptr<QSettings> m_settings;
    QPointer<frmMain> m_main;
};
