// The program's reversible text scrambler: each character's single-byte code moves by a fixed
// shift. Used for the reading file's birth details and the stored reminder date.
#pragma once

#include <QString>

namespace Scrambler {

inline constexpr int kShift = 5;

// A position whose shifted code leaves 0..255 is dropped; order is kept. A text longer than
// 32,767 characters gives the empty text.
QString ScrambleText(QStringView text);
QString UnscrambleText(QStringView text);

} // namespace Scrambler
