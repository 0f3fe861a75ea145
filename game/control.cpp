#include "game/game.h"

namespace {

enum Layout { Left = 0, Above = 1, Right = 2, Below = 3 };

// Where PieceB stands relative to PieceA, or -1 when it stands in none of the four places.
int LayoutOf(const Piece& a, const Piece& b) {
    if (b.X == a.X - 16 && b.Y == a.Y) return Left;
    if (b.X == a.X && b.Y == a.Y - 16) return Above;
    if (b.X == a.X + 16 && b.Y == a.Y) return Right;
    if (b.X == a.X && b.Y == a.Y + 16) return Below;
    return -1;
}

}  // namespace

// Every side test looks at the row just below PieceA's row index.
static int ProbeRow(const Piece& a) {
    return PixelToCell(a.Y) + 1;
}

bool Game::TryRotate(int layout) {
    const int probe = ProbeRow(PieceA);
    int x = PieceA.X, y = PieceA.Y;
    switch (layout) {
        case Left:
            if (PieceA.X - 16 < 0 || CodeAt(PixelToCell(PieceA.X - 16), probe) != Empty)
                return false;
            x = PieceA.X - 16;
            break;
        case Above:
            if (CodeAt(PixelToCell(PieceA.X), PixelToCell(PieceA.Y + 16)) != Empty) return false;
            y = PieceA.Y - 16;
            break;
        case Right:
            if (PieceA.X + 16 > 80 || CodeAt(PixelToCell(PieceA.X + 16), probe) != Empty)
                return false;
            x = PieceA.X + 16;
            break;
        case Below:
            if (!(PieceA.Y + 16 < 192) || CodeAt(PixelToCell(PieceA.X), probe) != Empty)
                return false;
            y = PieceA.Y + 16;
            break;
        default:
            return false;
    }
    PieceB.X = x;
    PieceB.Y = y;
    return true;
}

void Game::Turn() {
    // Clockwise, with fallbacks: a blocked quarter turn goes on to the next place.
    const int current = LayoutOf(PieceA, PieceB);
    if (current >= 0) {
        for (int step = 1; step <= 4; ++step)
            if (TryRotate((current + step) % 4)) break;
    }
    host_.RenderBoard();
}

void Game::MoveLeft() {
    const int32_t x = PieceB.X < PieceA.X ? PieceB.X : PieceA.X;
    if (x - 16 < 0) return;
    if (CodeAt(PixelToCell(x) - 1, ProbeRow(PieceA)) != Empty) return;
    PieceA.X -= 16;
    PieceB.X -= 16;
    host_.RenderBoard();
}

void Game::MoveRight() {
    const int32_t x = PieceB.X > PieceA.X ? PieceB.X : PieceA.X;
    if (x + 16 > 80) return;
    if (CodeAt(PixelToCell(x) + 1, ProbeRow(PieceA)) != Empty) return;
    PieceA.X += 16;
    PieceB.X += 16;
    host_.RenderBoard();
}

void Game::Drop() {
    while (PieceA.Falling || PieceB.Falling) {
        if (StepPair() == -1) return;
    }
    host_.RenderBoard();
}
