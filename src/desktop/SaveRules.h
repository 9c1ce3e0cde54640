// The rules a name chosen in the save dialog must pass, above the desktop seam: the seam shows
// the dialog, these decide whether a name is taken, once for the real desktop and for every
// other.
#pragma once

#include "desktop/Desktop.h"

namespace SaveRules {

// Whether the dialog takes `path`. Asked to refuse them, a read-only file
// (ReadOnlyFile::IsReadOnly) is refused, named in an error message (ReadOnlyFile::Refusal).
// Asked to confirm, an existing file is replaced only when the person says Yes to a warning
// titled as the dialog, No the default, naming the file that changes: through a link, the file
// it leads to (ReplaceQuestion::For). Messages show over `shownOver`.
bool Takes(Desktop &desktop, QWidget *shownOver, const Desktop::SaveDialog &dialog,
           const QString &path);

} // namespace SaveRules
