#include "view/sprites.h"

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
    // The two block operations, AND with the mask, then XOR with the sheet,
    // done on the scanlines of the part of the tile that lies in the target.
    const QRect place = QRect(x, y, TileSize, TileSize).intersected(target.rect());
    if (place.isEmpty()) return;
    const int sx = TileSize * t + place.x() - x;
    const int sy = place.y() - y;
    for (int row = 0; row < place.height(); ++row) {
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(place.y() + row)) + place.x();
        const auto* mask = reinterpret_cast<const QRgb*>(km.constScanLine(sy + row)) + sx;
        const auto* sheet = reinterpret_cast<const QRgb*>(komasrc.constScanLine(sy + row)) + sx;
        for (int i = 0; i < place.width(); ++i)
            out[i] = ((out[i] & mask[i]) ^ sheet[i]) | 0xff000000;
    }
}
