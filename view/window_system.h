#pragma once

#include <QGuiApplication>

// True where the game is a Wayland client. There the compositor alone places
// windows, and the input methods, with their on-screen keyboards, are the
// compositor's.
inline bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
