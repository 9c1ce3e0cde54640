// The single-byte code page (Windows-1252) that the scrambler and the reading file use.
#pragma once

#include <QChar>

namespace CodePage1252 {

// '?' stands for every character the code page cannot hold.
inline constexpr unsigned char kReplacement = 0x3F;

unsigned char FromUnicode(QChar ch) noexcept;
QChar ToUnicode(unsigned char byte) noexcept;

} // namespace CodePage1252
