#include "frmStartup.h"

#include "Desktop.h"
#include "Promotion.h"
#include "UpdateReminder.h"
#include "frmMain.h"
#include "modHelp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QSettings>
#include <QTimer>

frmStartup::frmStartup(const QString &lockDirectory, QWidget *parent)
    : QWidget(parent), m_instance(QCoreApplication::applicationName(), lockDirectory)
{
    setObjectName(QStringLiteral("frmStartup"));
}

frmStartup::~frmStartup() = default;

void frmStartup::Form_Load(const QString &readingFile)
{
    if (m_instance.anotherCopyRuns()) {
        if (!readingFile.isEmpty() && m_instance.handOver(readingFile)) {
            modHelp::EndProgram(); // the running copy shows it
            return;
        }
        desktop().showMessage(nullptr, QStringLiteral("Application is already running"),
                              Desktop::Icon::Information);
        modHelp::EndProgram();
        return;
    }
    desktop().seedRandom();
    // The per-user store of this program, named after its executable; kept open so that a
    // first run's entry is written once the program runs, not before its window shows.
    m_settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                             QCoreApplication::applicationName());
    modHelp::CheckUpdateReminder(*m_settings);
    m_main = new frmMain;
    m_main->setSettings(m_settings.get());
    m_main->setAttribute(Qt::WA_DeleteOnClose);
    m_main->show();
    CoBrand_Randomize();
    // Not before the window shows: later copies wait for the socket a moment if need be.
    QTimer::singleShot(0, this, [this] {
        m_instance.listen([this](const QString &path) { return takeHandedOverFile(path); });
    });
    if (!readingFile.isEmpty())
        m_main->OpenReadingFile(readingFile);
}

bool frmStartup::takeHandedOverFile(const QString &path)
{
    if (!m_main)
        return false; // the main window has closed: the program is ending
    QTimer::singleShot(0, this, [this, path] { openHandedOverFile(path); });
    return true;
}

void frmStartup::openHandedOverFile(const QString &path)
{
    if (!m_main)
        return;
    // A modal window (the preview of the reading shown, whose saved text becomes that
    // reading's when it closes; a message box) is left to finish first.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(kModalWaitMs, this, [this, path] { openHandedOverFile(path); });
        return;
    }
    m_main->setWindowState(m_main->windowState() & ~Qt::WindowMinimized);
    m_main->raise();
    m_main->activateWindow();
    m_main->OpenReadingFile(path);
}

void frmStartup::CoBrand_Randomize()
{
    intCoBrandRandomNumber =
        static_cast<qint16>(Promotion::PromotionNumber(desktop().randomUnit()));
    if (m_main)
        m_main->BringOfferToFront(Promotion::FullBrandInFront(intCoBrandRandomNumber));
}

void frmStartup::closeEvent(QCloseEvent *event)
{
    event->accept();
    modHelp::EndProgram();
}
