#pragma once

#include <QPoint>
#include <functional>

#include "app/fullscreen.h"
#include "app/screen_watch.h"
#include "view/kept_centre.h"

class QWidget;
class QWindow;

// The main window's sizes: its own 120 x 267 pixels enlarged by a whole
// factor, on top of whatever the desktop scales it by, the window keeping
// its centre and staying on the screen; fullscreen; and the window within
// its screen when it moves to another one or its screen changes its size.
class WindowSizes {
  public:
    // `layOut` puts the window's controls at a scale, from an origin in the window.
    WindowSizes(QWidget& window, std::function<void(int scale, QPoint origin)> layOut);

    // The window's scale; while fullscreen, the one it comes back at.
    int Scale() const;
    // A scale that does not fit is brought into 1 to Largest(). While
    // fullscreen, it is kept for when the window comes back.
    void SetScale(int scale);
    // The largest scale at which both windows fit the available area of the
    // window's screen, in the screen's own pixels; at least 1.
    int Largest() const;

    bool Fullscreen() const { return fullscreen_.on(); }
    // Over the whole screen, the game at the largest whole size that fits
    // it; left, the window is back at the size and place it had.
    void SetFullscreen(bool on);

    // Follows the window's screen from now on.
    void Follow(QWindow* window) { screenWatch_.Follow(window); }

  private:
    void FitScreen();

    QWidget& window_;
    std::function<void(int, QPoint)> layOut_;
    KeptCentre placed_;  // where the last change of size put the window
    FullscreenWindow fullscreen_{window_, layOut_};
    ScreenWatch screenWatch_{[this] { FitScreen(); }};
};
