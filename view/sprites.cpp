#include "view/sprites.h"

#include <QPainter>

void SpriteSheet::PrepareSprites() {
    komasrc = komasrc.convertToFormat(QImage::Format_RGB32);
    km = komasrc.copy();
    for (int y = 0; y < komasrc.height(); ++y) {
        for (int x = 0; x < komasrc.width(); ++x) {
            km.setPixel(x, y, km.pixel(x, y) == Key ? 0xffffffff : 0xff000000);
            if (komasrc.pixel(x, y) == Key) komasrc.setPixel(x, y, 0xff000000);
        }
    }
}

void SpriteSheet::DrawMaskedTile(QImage& target, int x, int y, int t) const {
    const QRect tile(TileSize * t, 0, TileSize, TileSize);
    QPainter painter(&target);
    // AND with the mask blackens the figure's place and keeps the rest;
    // XOR with the sheet, black where magenta was, fills the figure in.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(QPoint(x, y), km, tile);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.drawImage(QPoint(x, y), komasrc, tile);
}
