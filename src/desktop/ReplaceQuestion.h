// The question the save dialog asks before a chosen name replaces a file. It names the file
// that really changes: through a link, the file the link leads to, which gets the new content
// while the link stays. The save rules ask it (SaveRules::Takes, when
// Desktop::SaveDialog::confirmOverwrite) in place of the toolkit's own, which names the link.
#pragma once

#include <QString>

#include <optional>

namespace ReplaceQuestion {

// The question, or nothing when saving under this name replaces no file: a new name, or one
// the save refuses (a folder, a device, a pipe...), where there is nothing to confirm.
std::optional<QString> For(const QString &path);

} // namespace ReplaceQuestion
