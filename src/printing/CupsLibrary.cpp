#include "printing/CupsLibrary.h"

#include <dlfcn.h>

namespace CupsLibrary {

namespace {
template <typename Call> bool find(void *library, const char *name, Call &call)
{
    call = reinterpret_cast<Call>(dlsym(library, name));
    return call != nullptr;
}

const Calls *open()
{
    // The library's soname: the interface these calls belong to. Never closed: Qt's print
    // plugin holds the same library for the rest of the process once printing began.
    void *library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return nullptr;
    static Calls calls;
    const bool all = find(library, "cupsServer", calls.server) &&
                     find(library, "ippPort", calls.port) &&
                     find(library, "cupsEncryption", calls.encryption) &&
                     find(library, "httpConnect2", calls.connect) &&
                     find(library, "httpSetTimeout", calls.setTimeout) &&
                     find(library, "httpClose", calls.close) &&
                     find(library, "cupsDoRequest", calls.doRequest) &&
                     find(library, "cupsLastError", calls.lastError) &&
                     find(library, "ippNewRequest", calls.newRequest) &&
                     find(library, "ippAddString", calls.addString) &&
                     find(library, "ippFindAttribute", calls.findAttribute) &&
                     find(library, "ippGetString", calls.getString) &&
                     find(library, "ippDelete", calls.deleteMessage) &&
                     find(library, "cupsGetNamedDest", calls.getNamedDest) &&
                     find(library, "cupsGetOption", calls.getOption) &&
                     find(library, "cupsFreeDests", calls.freeDests);
    return all ? &calls : nullptr;
}
} // namespace

const Calls *Load()
{
    // Made once, by whichever thread asks first; the others wait for it.
    static const Calls *const kLoaded = open();
    return kLoaded;
}

} // namespace CupsLibrary
