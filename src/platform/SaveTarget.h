// What a name chosen for saving leads to, looked at without opening anything (opening a named
// pipe waits for a writer, opening a device can do things). A save changes only a regular file:
// the name's own, or the one at the end of its links, which stay links, as the desktop's
// editors save through them. A folder, device, named pipe or socket there, or a link that
// leads nowhere or round in a loop, is never replaced.
#pragma once

#include <QString>

namespace SaveTarget {

struct Target {
    // The file a save changes: the name itself, or, through links, the real folder of the file
    // they lead to and its name.
    QString path;
    // A regular file is there, which a save replaces.
    bool exists = false;
    // Not empty: nothing may be saved there, and why ("it is a folder, not a regular file").
    QString refusal;
};

// A name that cannot be looked at (a folder on the way that cannot be searched, say) counts as
// new: the write itself then says why it fails.
Target Find(const QString &name);

} // namespace SaveTarget
