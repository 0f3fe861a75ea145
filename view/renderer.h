#pragma once

#include <QImage>

#include "game/board.h"
#include "game/game.h"
#include "view/sprites.h"

// Composes the playfield in `ura` (96 x 208): the background, the colour
// cells of rows 0 to 12, then the stones, then PieceA and PieceB on top,
// each piece only while it falls.
void ComposePlayfield(QImage& ura, const QImage& bk, const Board& board, const Piece& pieceA,
                      const Piece& pieceB, const SpriteSheet& sprites);

// Draws the pressure gauge on `deathbarura`: a white frame 2T + 2 pixels wide
// around a black interior with 2L red columns from the left, black beyond.
void DrawGauge(QImage& deathbarura, int riseThreshold, int landingCount);

// Tile `color` of the prepared sheet, copied straight: the piece on black.
QImage PreviewTile(const SpriteSheet& sprites, int color);
