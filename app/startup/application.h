#pragma once

#include <QApplication>
#include <memory>

// Makes the application object on the desktop's window system. In a Wayland
// session the toolkit tries its Wayland plugin first and falls back to X11
// through XWayland; where the plugin is not installed, it falls back without
// a word to the player. Where no display can be opened at all, the program
// says so in one line and ends with status 1.
std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv);

// The application object for drawing the game's pictures without a window:
// on the offscreen window system at the game's own pixel sizes, whatever the
// desktop or the environment asks, so that no display is needed.
std::unique_ptr<QApplication> OpenOffscreenApplication(int& argc, char** argv);
