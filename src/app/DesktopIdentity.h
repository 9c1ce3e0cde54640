// The program as the desktop knows it, so that docks and task bars match the running window to
// its launcher: the desktop entry's id (Wayland's app id), and on X11 the window class, which Qt
// takes from the executable's name ("zelvane", the entry's StartupWMClass).
#pragma once

#include <QString>

namespace DesktopIdentity {

// The desktop entry's file name without ".desktop".
QString DesktopFileName();

// Tells the application object; before any window is made.
void Apply();

} // namespace DesktopIdentity
