#pragma once

#include <QImage>
#include <cstdint>

#include "view/layout.h"
#include "view/skin.h"
#include "view/sprites.h"

struct DrawnFrame;

// Draws a game into the main window's controls: the frame once, then the
// playfield, the gauge, the score, the preview boxes and the labels as the
// game's hooks drew them (a DrawnFrame: the state moves on between them). The window draws its own
// game (or the recording it shows) through one; the animated picture of a recording draws through
// another, offscreen, so that both draw the same pictures.
class GameDrawing {
  public:
    // Paints the frame and sizes the working pictures and the gauge.
    explicit GameDrawing(const MainControls& controls);

    // The playfield, the score text and the gauge; each picture on screen at once.
    void RenderBoard(const DrawnFrame& frame);
    // Preview box 1 (next1) or 2 (next2) with the tile of a colour.
    void ShowPreviewTile(int box, int32_t color);
    // The prompt, the table and the game-over caption, shown or hidden, and the score.
    void LabelsChanged(const DrawnFrame& frame);

    const FramePictures& framePictures() const { return framePictures_; }

  private:
    const MainControls& c_;
    SpriteSheet sprites_;
    QImage bk_;           // playfield background
    QImage ura_;          // playfield back buffer
    QImage deathbarura_;  // gauge back buffer
    FramePictures framePictures_;
};
