// A pick list as screen readers tell it: named by its caption ("Birth month"), its value the
// entry chosen ("March"), so a reader says caption, value and role as for any field of a
// form. Qt on Linux names a list by its current entry and leaves the caption out.
#pragma once

class QComboBox;
class QString;

namespace NamedList {

// Gives the list its caption as its name for screen readers.
void SetCaption(QComboBox *list, const QString &caption);

} // namespace NamedList
