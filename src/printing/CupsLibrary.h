// The print system's library, loaded the first time the program asks the print service. Linked
// into the program, it and the twenty-odd libraries it needs (Kerberos, GnuTLS, Avahi...) would
// be loaded and bound at every start, printing or not; Qt loads its own print plugin, which
// needs the same library, only when a printer is first set up.
#pragma once

#include <cups/cups.h>

namespace CupsLibrary {

// The calls the program makes, with the library's own types.
struct Calls {
    decltype(&::cupsServer) server;
    decltype(&::ippPort) port;
    decltype(&::cupsEncryption) encryption;
    decltype(&::httpConnect2) connect;
    decltype(&::httpSetTimeout) setTimeout;
    decltype(&::httpClose) close;
    decltype(&::cupsDoRequest) doRequest;
    decltype(&::cupsLastError) lastError;
    decltype(&::ippNewRequest) newRequest;
    decltype(&::ippAddString) addString;
    decltype(&::ippFindAttribute) findAttribute;
    decltype(&::ippGetString) getString;
    decltype(&::ippDelete) deleteMessage;
    decltype(&::cupsGetNamedDest) getNamedDest;
    decltype(&::cupsGetOption) getOption;
    decltype(&::cupsFreeDests) freeDests;
};

// The calls, the library loaded on the first call from any thread; nullptr when this computer
// has no print system library (or one without these calls): then there is no print service.
const Calls *Load();

} // namespace CupsLibrary
