// The twelve sign pictures, 200 by 200, in sign-table order, numbered from 1 and keyed by file
// name ("aries.jpg" ... "pisces.jpg"). Drawn on demand, so start-up pays nothing for them.
#pragma once

#include <QPixmap>
#include <QString>

namespace SignPictures {

inline constexpr int kCount = 12;
inline constexpr int kSize = 200;

// The key of picture 1 to 12; empty for any other number.
QString Key(int number);
// Picture 1 to 12; a null pixmap for any other number.
QPixmap Picture(int number);

} // namespace SignPictures
