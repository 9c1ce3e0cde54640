/*
 * Keeps one Desktop for the whole process. It is made as a QtDesktop on first use unless
 * setDesktop put another in first.
 */
#include "Desktop.h"

#include "QtDesktop.h"

namespace {
std::unique_ptr<Desktop> &current()
{
    static std::unique_ptr<Desktop> instance;
    return instance;
}
} // namespace

Desktop &desktop()
{
    auto &instance = current();
    if (!instance)
        instance = std::make_unique<QtDesktop>();
    return *instance;
}

void setDesktop(std::unique_ptr<Desktop> replacement)
{
    current() = std::move(replacement);
}
