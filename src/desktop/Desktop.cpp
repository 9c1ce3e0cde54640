#include "desktop/Desktop.h"

#include "desktop/QtDesktop.h"

namespace {
std::unique_ptr<Desktop> &installed()
{
    static std::unique_ptr<Desktop> instance;
    return instance;
}
} // namespace

Desktop &Desktop::current()
{
    auto &instance = installed();
    if (!instance)
        instance = std::make_unique<QtDesktop>();
    return *instance;
}

void Desktop::install(std::unique_ptr<Desktop> replacement)
{
    installed() = std::move(replacement);
}
