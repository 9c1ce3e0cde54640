// Text that may reach a terminal. To a terminal a control character is a command (BEL rings,
// ESC and the OSC control recolour the screen or retitle the window, a carriage return writes
// over what came before): what came from outside, a file name, an argument or a saved text, is
// written with such characters escaped in the \x1b form, never raw.
#pragma once

#include <QString>

namespace TerminalText {

// A name or an argument inside a message, always escaped: every control character (line
// breaks and tabs too, which would break or stretch the message's line), the line and
// paragraph separators, the bidirectional controls that would reorder the rest of the line
// (\u202e), and each byte a name keeps that is not UTF-8 (NativePath), so the name shows as
// the shell gave it.
QString Name(const QString &text);

// A text of lines for a terminal: line feeds and tabs stay, every other control character is
// escaped.
QString Body(const QString &text);

} // namespace TerminalText
