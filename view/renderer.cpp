#include "view/renderer.h"

#include <QPainter>
#include <cstring>

void ComposePlayfield(QImage& ura, const QImage& bk, const Board& board, const Piece& pieceA,
                      const Piece& pieceB, const SpriteSheet& sprites) {
    if (ura.format() == bk.format() && ura.size() == bk.size()) {
        std::memcpy(ura.bits(), bk.constBits(), static_cast<size_t>(bk.sizeInBytes()));
    } else {
        QPainter painter(&ura);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, bk);
    }
    constexpr int T = Board::TileSize;
    for (int row = Board::TopVisibleRow; row <= Board::BottomVisibleRow; ++row)
        for (int column = 0; column < Board::Columns; ++column)
            if (IsColor(board.code(column, row)))
                sprites.DrawMaskedTile(ura, T * column, T * row, board.code(column, row));
    for (int row = Board::TopVisibleRow; row <= Board::BottomVisibleRow; ++row)
        for (int column = 0; column < Board::Columns; ++column)
            if (board.code(column, row) == Stone)
                sprites.DrawMaskedTile(ura, T * column, T * row, SpriteSheet::StoneTile);
    for (const Piece* piece : {&pieceA, &pieceB})
        if (piece->Falling) sprites.DrawMaskedTile(ura, piece->X, piece->Y, piece->Color);
}

void DrawGauge(QImage& deathbarura, int riseThreshold, int landingCount) {
    const int height = deathbarura.height();
    QPainter painter(&deathbarura);
    painter.fillRect(deathbarura.rect(), Qt::black);
    painter.fillRect(QRect(0, 0, riseThreshold * 2 + 2, height), Qt::white);
    // Each line covers rows 1 to height - 2, leaving the white outline.
    auto linePairs = [&](int count, QColor color) {
        painter.setPen(QPen(color, 1));
        for (int b = 0; b < count; ++b) {
            painter.drawLine(2 * b + 1, 1, 2 * b + 1, height - 2);
            painter.drawLine(2 * b + 2, 1, 2 * b + 2, height - 2);
        }
    };
    linePairs(riseThreshold, Qt::black);
    linePairs(landingCount, Qt::red);
}

QImage PreviewTile(const SpriteSheet& sprites, int color) {
    constexpr int T = SpriteSheet::TileSize;
    return sprites.komasrc.copy(T * color, 0, T, T);
}
