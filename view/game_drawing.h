#pragma once

#include <QImage>
#include <cstdint>

#include "view/layout.h"
#include "view/looks.h"
#include "view/skin.h"
#include "view/sprites.h"

struct DrawnFrame;

// Draws a game into the main window's controls: the frame once, then the
// playfield, the gauge, the score, the preview boxes and the labels as the
// game's hooks drew them (a DrawnFrame: the state moves on between them), in
// the figures' look. Each picture is on screen when a call returns, and only
// what changed in it is painted again. The window draws its own game, and
// the recording it watches, through one; the animated picture of a
// recording draws through another, offscreen, so that all of them draw the
// same pictures.
class GameDrawing {
  public:
    // Paints the frame and sizes the working pictures and the gauge.
    explicit GameDrawing(const MainControls& controls, Look look = Look::Standard);

    // The playfield with the pair, the score text and the gauge.
    void DrawBoard(const DrawnFrame& frame);
    // The preview boxes, next1 and next2, each with the tile of its colour.
    void DrawPreviews(const DrawnFrame& frame);
    // The prompt, the table and the game-over caption, shown or hidden, and the score.
    void DrawLabels(const DrawnFrame& frame);
    // The figures in another look, the well and the boxes of `shown` drawn anew.
    void SetLook(Look look, const DrawnFrame& shown);
    Look CurrentLook() const { return look_; }

    const FramePictures& framePictures() const { return framePictures_; }

  private:
    const MainControls& c_;
    Look look_;
    SpriteSheet sprites_;
    QImage bk_;           // playfield background
    QImage ura_;          // playfield back buffer
    QImage deathbarura_;  // gauge back buffer
    FramePictures framePictures_;
};
