#pragma once

// Who the program is to the desktop: its name, the title the window manager
// shows for its windows, its version, and the desktop entry that starts it.
// Set before the application object is made.
void NameTheApplication();

// The name of the desktop entry, without ".desktop".
const char* DesktopEntryName();
