// The program's colours, shared by its windows and the reading's document.
#pragma once

#include <QColor>

namespace Colours {
// The reading's captions and headings, and its values.
inline const QColor kDarkRed{192, 0, 0};
inline const QColor kRed{255, 0, 0};
inline const QColor kBlue{0, 0, 255};
// The light grey face of dialogs and buttons in the look the windows were drawn for.
inline const QColor kDialogFace{240, 240, 240};
// The exit screen's frames (navy, captions in white), its check box and its yellow notes.
inline const QColor kNavy{0, 0, 128};
inline const QColor kDarkBlue{0, 0, 192};
inline const QColor kYellow{255, 255, 0};
} // namespace Colours
