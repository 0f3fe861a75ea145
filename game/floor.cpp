#include "game/game.h"

void Game::DifficultyClock() {
    if (++Tag <= 170) return;
    Tag = 0;
    ++FallSpeed;
    // Each lowering caps LandingCount one below the new threshold.
    auto lower = [this](int32_t threshold) {
        if (LandingCount >= threshold - 1) LandingCount = threshold - 1;
        RiseThreshold = threshold;
    };
    if (FallSpeed == 5) {
        lower(11);
    } else if (FallSpeed == 8) {
        lower(8);
    } else if (FallSpeed == 12) {
        lower(6);
    } else if (FallSpeed >= 16) {
        FallSpeed = 15;
        lower(4);
    }
}

bool Game::RaiseFloor() {
    for (int c = 0; c < Board::Columns; ++c) {
        if (board.code(c, 0) != Empty) {  // the stack has reached the top
            EndGame();
            host_.RenderBoard();
            return true;
        }
    }
    for (int c = 0; c < Board::Columns; ++c) {
        for (int r = Board::TopVisibleRow; r < Board::BottomVisibleRow; ++r)
            board.set(c, r, board.code(c, r + 1));
        board.set(c, Board::BottomVisibleRow, Empty);
    }
    for (int c = 0; c < Board::Columns; ++c)
        if (board.code(c, Board::BottomVisibleRow) == Empty)
            board.set(c, Board::BottomVisibleRow, Stone);
    host_.RenderBoard();
    host_.PlayCue(Cue::Rise);
    return false;
}
