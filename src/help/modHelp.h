// The web-page openers (one per destination, none takes an address) and the end of the program.
#pragma once

#include <QString>

namespace modHelp {

// The addresses the openers use, built from the configured scheme and hosts.
QString HomeSiteAddress();    // bare home address: no path, no trailing slash
QString WwwHomeSiteAddress(); // the home site's "www" host
QString ProductSiteAddress(); // the product's own host
QString HomeHostName();       // the home site's host, as the program names it in texts
QString SoftwareDownloadsAddress();
QString OnlineHelpAddress();
QString FullBrandInfoAddress();
QString CoBrandInfoAddress();
QString ProductDownloadAddress();

void OpenSoftwareDownloads();
void OpenOnlineHelp();
void OpenFullBrandInfo();
void OpenCoBrandInfo();
void OpenHomeSite();
void OpenProductDownload();

// Closes every top-level window, hidden ones included, running each close handling once, then
// ends the process with status 0. A call from within a close handling returns at once: the
// outer call finishes the job.
void EndProgram();

} // namespace modHelp
