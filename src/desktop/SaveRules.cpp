/*
 * Decides whether a chosen save path is taken. It checks for a read-only refusal first, then, when
 * asked, for a Yes/No replace confirmation; both messages show through the Desktop seam.
 */
#include "desktop/SaveRules.h"

#include "desktop/ReadOnlyFile.h"
#include "desktop/ReplaceQuestion.h"

namespace SaveRules {

bool Takes(Desktop &desktop, QWidget *shownOver, const Desktop::SaveDialog &dialog,
           const QString &path)
{
    // The refusal comes before the question, so a read-only file is never offered for replacement.
    if (dialog.refuseReadOnly && ReadOnlyFile::IsReadOnly(path)) {
        desktop.showMessage(shownOver, ReadOnlyFile::Refusal(path), Desktop::Icon::Error);
        return false;
    }
    const std::optional<QString> question =
        dialog.confirmOverwrite ? ReplaceQuestion::For(path) : std::nullopt;
    // With no question (confirmation off, or nothing replaced), the path is taken at once;
    // otherwise only Yes takes it.
    return !question || desktop.showMessage(shownOver, *question, Desktop::Icon::Warning,
                                            Desktop::Buttons::YesNoDefaultNo,
                                            dialog.title) == Desktop::Answer::Yes;
}

} // namespace SaveRules
