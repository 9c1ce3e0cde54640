#include "app/Application.h"

#include "desktop/Desktop.h"
#include "help/modHelp.h"
#include "platform/NativePath.h"
#include "promotion/Promotion.h"
#include "promotion/UpdateReminder.h"
#include "windows/LazyIconStyle.h"
#include "windows/Zoom.h"
#include "windows/frmExitScreen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTimer>

namespace {
// The texts keep the context of the start-up form they were first shown by, where the
// translations have them.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(frmStartup)
};
} // namespace

Application::Application(const QString &lockDirectory)
    : m_instance(QCoreApplication::applicationName(), lockDirectory)
{
}

Application::~Application()
{
    delete m_main; // still open: it goes first, as it uses the reading in hand
}

void Application::start(const QString &readingFile)
{
    if (m_instance.anotherCopyRuns()) {
        refuseSecondCopy(readingFile);
        return;
    }
    // Before anything is written to the settings: a later copy reaches this one at once, and
    // its request waits here for the main window if need be.
    m_instance.listen([this](const HandOver::Request &) { return canTakeRequest(); },
                      [this](const HandOver::Request &request) {
                          QTimer::singleShot(0, this, [this, request] { serveRequest(request); });
                      });
    Desktop::current().seedRandom();
    // The user's store of this program, named after its executable; a first run's entry is
    // written once the program runs, not before its window shows.
    m_settings = std::make_unique<SettingsStore>(
        SettingsStore::userFile(QCoreApplication::applicationName()));
    LazyIconStyle::install(); // before any window of this run is made
    UpdateReminder::CheckUpdateReminder(*m_settings);
    Zoom::Start(m_settings.get()); // every window of the run at the user's zoom
    m_inHand = std::make_unique<ReadingInHand>();
    m_main = new frmMain(m_inHand.get());
    m_mainMade = true;
    m_main->setAttribute(Qt::WA_DeleteOnClose);
    m_main->setSettings(m_settings.get());
    connect(m_main, &frmMain::closed, this, &Application::showExitScreen);
    m_main->show();
    drawPromotion();
    if (!readingFile.isEmpty())
        m_main->openReadingFile(readingFile);
}

void Application::refuseSecondCopy(const QString &readingFile)
{
    if (readingFile.isEmpty()) {
        m_instance.handOver(QString(), kShowLimitMs); // the running copy comes to the front
        Desktop::current().showMessage(nullptr, Texts::tr("Application is already running"),
                                       Desktop::Icon::Information);
    } else if (!m_instance.handOver(readingFile)) {
        Desktop::current().showMessage(
            nullptr,
            Texts::tr("The reading file \"%1\" could not be handed to the copy of "
                      "QV Zelvane that is already running, so it was not opened.")
                .arg(QDir::toNativeSeparators(NativePath::ForDisplay(readingFile))),
            Desktop::Icon::Error);
    } // else the running copy shows it
    modHelp::EndProgram();
}

void Application::serveRequest(const HandOver::Request &request)
{
    if (!m_main) {
        if (!m_mainMade) // the update reminder's question is still open
            QTimer::singleShot(kModalWaitMs, this, [this, request] { serveRequest(request); });
        return; // else the main window has closed: the program is ending
    }
    // A file waits while a modal window is open (the preview of the reading shown, whose saved
    // text becomes that reading's when it closes; a message box).
    if (!request.isShow() && QApplication::activeModalWidget()) {
        QTimer::singleShot(kModalWaitMs, this, [this, request] { serveRequest(request); });
        return;
    }
    m_main->setWindowState(m_main->windowState() & ~Qt::WindowMinimized);
    m_main->raise();
    m_main->activateWindow();
    if (QWidget *modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
    if (!request.isShow())
        m_main->openReadingFile(request.path);
}

void Application::showExitScreen()
{
    auto *exitScreen = new frmExitScreen;
    exitScreen->setAttribute(Qt::WA_DeleteOnClose);
    exitScreen->show();
}

void Application::drawPromotion()
{
    m_promotionNumber = Promotion::PromotionNumber(Desktop::current().randomUnit());
    if (m_main)
        m_main->bringOfferToFront(Promotion::FullBrandInFront(m_promotionNumber));
}
