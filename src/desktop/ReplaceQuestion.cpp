/*
 * Builds the question asked before a save replaces a file. SaveTarget::Find resolves the chosen
 * path to the file the save would change, and the text names that file, adding the link when the
 * two differ.
 */
#include "desktop/ReplaceQuestion.h"

#include "platform/NativePath.h"
#include "platform/SaveTarget.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ReplaceQuestion {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ReplaceQuestion)
};
} // namespace

std::optional<QString> For(const QString &path)
{
    const SaveTarget::Target target = SaveTarget::Find(path);
    // No existing file would be replaced, so there is nothing to confirm.
    if (!target.exists)
        return std::nullopt;
    // Only the chosen path's file name, in the platform's display form.
    const QString name = NativePath::ForDisplay(QFileInfo(path).fileName());
    // The toolkit's own question, for a file that is what its name says.
    if (target.path == path)
        return Texts::tr("%1 already exists.\nDo you want to replace it?").arg(name);
    // For example, notes.rtf linking to /data/real.rtf asks whether to replace "/data/real.rtf";
    // %2 fills both places.
    return Texts::tr("%1 is a link to \"%2\", which already exists.\nDo you want to replace "
                     "\"%2\"?")
        .arg(name, NativePath::ForDisplay(target.path));
}

} // namespace ReplaceQuestion
