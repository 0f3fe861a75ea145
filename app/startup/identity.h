#pragma once

#include <QUrl>

// Who the program is, in one place: its name, version and home page, and the
// desktop entry that starts it. The build sets the version, the home page and
// the entry's name.
inline constexpr const char* ProgramName = "Wispet";
extern const char* const ProgramVersion;
extern const char* const ProgramSummary;  // what the game is, in a few words
// The page the name dialog's link button and the list of controls open.
QUrl HomePage();
// The name of the desktop entry, without ".desktop".
const char* DesktopEntryName();

// Tells the toolkit who the program is to the desktop: its name, the title
// the window manager shows for its windows, its version, and its desktop
// entry. Set before the application object is made.
void NameTheApplication();
