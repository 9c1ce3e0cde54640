/*
 * Builds the program's web addresses by joining LinkConfig's scheme and hosts with fixed page
 * paths, and opens each through the current desktop; every opener rebuilds its address on each
 * call. EndProgram closes the top-level windows one by one, then asks the desktop to end the
 * process.
 */
#include "help/modHelp.h"

#include "desktop/Desktop.h"
#include "help/LinkConfig.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace modHelp {

namespace {
QString siteAddress(const char *host)
{
    return QLatin1String(LinkConfig::kScheme) + QStringLiteral("://") + QLatin1String(host);
}
} // namespace

QString HomeSiteAddress()
{
    return siteAddress(LinkConfig::kHomeHost);
}

QString WwwHomeSiteAddress()
{
    return QLatin1String(LinkConfig::kScheme) + QStringLiteral("://www.") +
           QLatin1String(LinkConfig::kHomeHost);
}

QString ProductSiteAddress()
{
    return siteAddress(LinkConfig::kProductHost);
}

QString HomeHostName()
{
    return QStringLiteral("www.") + QLatin1String(LinkConfig::kHomeHost);
}

QString SoftwareDownloadsAddress()
{
    return WwwHomeSiteAddress() + QStringLiteral("/larkspiresoftwares");
}

QString OnlineHelpAddress()
{
    return ProductSiteAddress() + QStringLiteral("/qv-free-zelvane-help.html");
}

QString FullBrandInfoAddress()
{
    return siteAddress(LinkConfig::kHelpHost) + QStringLiteral("/fully-branded.html");
}

QString CoBrandInfoAddress()
{
    return siteAddress(LinkConfig::kHelpHost) + QStringLiteral("/co-brand.html");
}

QString ProductDownloadAddress()
{
    return ProductSiteAddress() + QStringLiteral("/download-qv-free-zelvane.html");
}

void OpenSoftwareDownloads()
{
    Desktop::current().openAddress(SoftwareDownloadsAddress());
}

void OpenOnlineHelp()
{
    Desktop::current().openAddress(OnlineHelpAddress());
}

void OpenFullBrandInfo()
{
    Desktop::current().openAddress(FullBrandInfoAddress());
}

void OpenCoBrandInfo()
{
    Desktop::current().openAddress(CoBrandInfoAddress());
}

void OpenHomeSite()
{
    Desktop::current().openAddress(HomeSiteAddress());
}

void OpenProductDownload()
{
    Desktop::current().openAddress(ProductDownloadAddress());
}

void EndProgram()
{
    // Static, so it spans nested calls; it is cleared again only if exitProcess returns.
    static bool ending = false;
    if (ending)
        return;
    ending = true;
    // Closing one window may close or delete others: hold guarded pointers and skip the gone.
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets())
        windows.append(window);
    for (const QPointer<QWidget> &window : windows) {
        if (window)
            window->close();
    }
    // Status 0 whatever the close calls returned, even if a window refused to close.
    Desktop::current().exitProcess(0);
    ending = false; // only reached when the desktop did not end the process (tests)
}

} // namespace modHelp
