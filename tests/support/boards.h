#pragma once
// Wells set up by hand, as the tests need them.

#include "game/game.h"

// Every cell of the hidden rows and the well Empty, as a new game clears
// them; the floor slot below the well is left alone.
inline void ClearWell(Board& board) {
    for (int r = Board::FirstRow; r <= Board::BottomVisibleRow; ++r)
        for (int c = 0; c < Board::Columns; ++c) board.set(c, r, Empty);
}
inline void ClearWell(Game& game) {
    ClearWell(game.board);
}

// Row r from six characters: '.' Empty, 's' Stone, '0' to '3' the colours.
inline void SetRow(Board& board, int r, const char* cells) {
    for (int c = 0; c < Board::Columns; ++c) {
        const char ch = cells[c];
        board.set(c, r, ch == '.' ? Empty : ch == 's' ? Stone : ch - '0');
    }
}

// A running game whose next step lands a pair that completes a group of
// three; the chain behind it takes a group of four, 12 + 1024 points. Its
// resolution lets messages run at five points: after the first removal,
// after its settling, after the chain group, after its settling and after
// the last scan.
inline void LayChain(Game& game) {
    ClearWell(game);
    SetRow(game.board, 11, "11....");
    SetRow(game.board, 12, "00.1.s");
    game.PieceA = {32, 188, 0, true};
    game.PieceB = {32, 173, 1, true};
    game.Idle = false;
}
