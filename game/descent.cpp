#include "game/game.h"

int32_t Game::StepPair() {
    Resolving = false;
    Piece* const pair[2] = {&PieceA, &PieceB};
    for (int k = 0; k < 2; ++k) {
        Piece& piece = *pair[k];
        const Piece& partner = *pair[1 - k];
        if (!piece.Falling) continue;

        piece.Y += FallSpeed;
        if (board.code(PixelToCell(piece.X), 0) != Empty && piece.Y >= -16) {
            piece.Falling = false;
            EndGame();
            return -1;
        }
        if (!LandPiece(piece)) continue;

        host_.Pause(30);
        host_.PlayCue(k == 0 ? Cue::LandA : Cue::LandB);
        if (!partner.Falling && (!CheckGroups() || EndAskedFor())) return -1;
    }
    host_.RenderBoard();
    return 0;
}

bool Game::LandPiece(Piece& piece) {
    const int c = PixelToCell(piece.X);
    const int r = PixelToCell(piece.Y);
    int32_t y;
    int target;
    if (piece.Y >= 191) {  // floor
        y = 192;
        target = Board::BottomVisibleRow;
    } else if (CodeAt(c, r) != Empty) {  // sunk into a block it was not tested against
        y = 16 * r;
        target = r - 1;
    } else if (CodeAt(c, r + 1) != Empty) {  // resting on a block
        y = 16 * r;
        target = r;
    } else {
        return false;
    }

    piece.Falling = false;
    piece.Y = y;
    // The colour goes into the target, or the lowest empty cell above it.
    // A column full up to the top of the grid takes no colour at all.
    while (target >= Board::FirstRow && board.code(c, target) != Empty) --target;
    if (target >= Board::FirstRow) board.set(c, target, piece.Color);
    return true;
}
