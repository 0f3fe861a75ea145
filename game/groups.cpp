#include "game/game.h"

void Game::QueueSameNeighbours(int32_t column, int32_t row, int32_t color) {
    if (color < 0) return;
    auto queue = [&](int c, int r) {
        if (board.code(c, r) == color) WorkList->push_back(&board.at(c, r));
    };
    // Left, up, right, down; up never climbs above row 0, down never below row 12.
    if (column - 1 >= 0) queue(column - 1, row);
    if (row - 1 >= 0) queue(column, row - 1);
    if (column + 1 <= Board::Columns - 1) queue(column + 1, row);
    if (row + 1 <= Board::BottomVisibleRow) queue(column, row + 1);
}

int32_t Game::MarkGroup(int32_t column, int32_t row) {
    for (int c = 0; c < Board::Columns; ++c) {
        for (int r = Board::FirstRow; r <= Board::LastRow; ++r) {
            Cell& cell = board.at(c, r);
            cell.Mark = false;
            cell.Column = c;
            cell.Row = r;
        }
    }

    const int32_t color = board.code(column, row);
    if (color < 0) return 0;

    WorkList->clear();
    Cell& start = board.at(column, row);
    start.Mark = true;
    QueueSameNeighbours(column, row, color);
    // Breadth first; a cell may stand in the queue more than once.
    while (!WorkList->empty()) {
        Cell* cell = WorkList->front();
        if (!cell->Mark) {
            cell->Mark = true;
            QueueSameNeighbours(cell->Column, cell->Row, color);
        }
        WorkList->pop_front();
    }

    // Only the visible well counts: a start cell in row -1 does not.
    int32_t marked = 0;
    for (int c = 0; c < Board::Columns; ++c)
        for (int r = Board::TopVisibleRow; r <= Board::BottomVisibleRow; ++r)
            if (board.at(c, r).Mark) ++marked;
    if (marked == 1) {
        start.Mark = false;
        marked = 0;
    }
    WorkList->clear();
    return marked;
}
