/*
 * Keeps the Desktop that current() returns: a QtDesktop made on first use, unless install() put
 * another there first. askSavePath passes every name the dialog offers through SaveRules::Takes.
 */
#include "desktop/Desktop.h"

#include "desktop/QtDesktop.h"
#include "desktop/SaveRules.h"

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

std::optional<Desktop::SaveChoice> Desktop::askSavePath(QWidget *parent, const SaveDialog &dialog)
{
    return showSaveDialog(parent, dialog, [this, &dialog](QWidget *shownOver, const QString &path) {
        return SaveRules::Takes(*this, shownOver, dialog, path);
    });
}

void Desktop::install(std::unique_ptr<Desktop> replacement)
{
    // Installing nullptr makes the next current() build a QtDesktop again.
    installed() = std::move(replacement);
}
