// The twelve sign pictures, 200 by 200 in the design, in sign-table order, numbered from 1. Each
// also has the key the program's picture list gives it ("aries.jpg" ... "pisces.jpg"): a name, not
// a file; the pictures are drawn from SVG (resources/signs/) on demand, so start-up pays nothing.
#pragma once

#include <QPixmap>
#include <QString>

namespace SignPictures {

inline constexpr int kCount = 12;
inline constexpr int kSize = 200;

// The picture list's key of picture 1 to 12; empty for any other number.
QString Key(int number);
// Picture 1 to 12, `size` pixels square on a screen of the given pixel ratio: drawn at size
// times the ratio, the ratio set, so it is sharp there. A null pixmap for any other number.
QPixmap Picture(int number, int size = kSize, qreal devicePixelRatio = 1.0);

} // namespace SignPictures
