// Whether an existing file is marked read-only. Decided by its permission bits, not by whether
// this process could write it: the owner's write bit cleared means "keep this file", even for
// a user (such as root) whom the system would let write it. The save rules refuse such a file
// (SaveRules::Takes, when Desktop::SaveDialog::refuseReadOnly).
#pragma once

#include <QString>

namespace ReadOnlyFile {

// False for a missing file or a file whose owner may write it.
bool IsReadOnly(const QString &path);

// What the user is told when a read-only file is chosen to be replaced.
QString Refusal(const QString &path);

} // namespace ReadOnlyFile
