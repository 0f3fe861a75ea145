#pragma once

#include <QImage>
#include <QWidget>

#include "view/game_drawing.h"
#include "view/layout.h"

// The main window's picture, drawn offscreen: the same controls, laid out
// and drawn as the window lays out and draws them, at a whole scale, in a
// widget that is never shown. Needs the application object, not a display.
class WindowPicture {
  public:
    explicit WindowPicture(int scale);

    // What draws a game into it.
    GameDrawing& drawing() { return drawing_; }
    // The picture as the window would show it now.
    QImage Grab();
    QSize size() const { return form_.size(); }

  private:
    QWidget form_;
    MainControls controls_;
    GameDrawing drawing_;
};
