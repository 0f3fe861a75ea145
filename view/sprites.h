#pragma once

#include <QImage>

// The sprite sheet `komasrc`: six 16 x 16 tiles side by side on magenta, tile
// t at column 16t (0 to 3 the piece colours, 4 the stone, 5 unused), and its
// mask `km`. Once prepared, a tile is drawn with its magenta left transparent
// by two block operations.
class SpriteSheet {
  public:
    static constexpr int TileSize = 16;
    static constexpr int StoneTile = 4;
    static constexpr QRgb Key = 0xffff00ff;  // only exactly (255, 0, 255)

    QImage komasrc;  // 96 x 16
    QImage km;       // 96 x 16: white where komasrc was magenta, black elsewhere

    // Builds km from the sheet and turns the sheet's magenta pixels black.
    // Runs once, at start-up.
    void PrepareSprites();

    // Draws tile t with its top-left corner at (x, y): magenta pixels leave
    // the target as it was, all others replace it. Clipped to the target,
    // which is a 32-bit picture (Format_RGB32) like the sheet.
    void DrawMaskedTile(QImage& target, int x, int y, int t) const;
};
