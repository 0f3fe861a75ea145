#include "game/game.h"

int32_t Game::CodeAt(int column, int row) const {
    return Board::InGrid(column, row) ? board.code(column, row) : Empty;
}

int32_t Game::CountBlocks() const {
    int32_t count = 0;
    for (int c = 0; c < Board::Columns; ++c)
        for (int r = Board::TopVisibleRow; r <= Board::BottomVisibleRow; ++r)
            if (board.code(c, r) != Empty) ++count;
    return count;
}

int32_t Game::RemoveMarked() {
    int32_t removed = 0;
    for (int c = 0; c < Board::Columns; ++c) {
        for (int r = Board::TopVisibleRow; r <= Board::BottomVisibleRow; ++r) {
            Cell& cell = board.at(c, r);
            if (!cell.Mark) continue;
            cell.Mark = false;
            cell.Code = Empty;
            ++removed;
            // Stones crumble by direct contact only: left, right, above, below.
            const int neighbours[4][2] = {{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}};
            for (const auto& [nc, nr] : neighbours)
                if (Board::InGrid(nc, nr) && board.code(nc, nr) == Stone) board.set(nc, nr, Empty);
        }
    }
    return removed;
}

void Game::SettleBoard() {
    // Thirteen top-down passes; a code moved down is met again at its new row
    // in the same pass, so it falls as far as it can at once.
    for (int pass = 0; pass < 13; ++pass)
        for (int c = 0; c < Board::Columns; ++c)
            for (int r = Board::TopVisibleRow; r < Board::BottomVisibleRow; ++r)
                if (board.code(c, r) != Empty && board.code(c, r + 1) == Empty) {
                    board.set(c, r + 1, board.code(c, r));
                    board.set(c, r, Empty);
                }
}

void Game::ClearBoard() {
    for (int c = 0; c < Board::Columns; ++c)
        for (int r = Board::FirstRow; r <= Board::BottomVisibleRow; ++r) board.set(c, r, Empty);
}

void Game::Reseed() {
    const uint32_t now = GameTimeOfDayMs();
    recorder.ClockRead(now);
    random.Reseed(now);
}

void Game::FillBottomRows() {
    // No two horizontally adjacent cells alike, so a fresh board holds no group of three.
    Reseed();
    for (int r : {11, 12}) {
        for (int c = 0; c < Board::Columns; ++c) {
            int32_t color = random.Draw(ColorCount);
            if (c > 0 && color == board.code(c - 1, r)) color = (color + 1) % ColorCount;
            board.set(c, r, color);
        }
    }
}
