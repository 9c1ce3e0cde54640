#include "frmStartup.h"

#include "Desktop.h"
#include "Promotion.h"
#include "UpdateReminder.h"
#include "frmMain.h"
#include "modHelp.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QSettings>

frmStartup::frmStartup(const QString &lockDirectory, QWidget *parent)
    : QWidget(parent), m_instance(QCoreApplication::applicationName(), lockDirectory)
{
    setObjectName(QStringLiteral("frmStartup"));
}

frmStartup::~frmStartup() = default;

void frmStartup::Form_Load()
{
    if (m_instance.anotherCopyRuns()) {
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
    m_main->setAttribute(Qt::WA_DeleteOnClose);
    m_main->show();
    CoBrand_Randomize();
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
