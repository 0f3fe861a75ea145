#pragma once

#include <cassert>
#include <cstdint>

// Cell codes. Every code other than Empty is a block.
constexpr int32_t Empty = -1;
constexpr int32_t Stone = -2;
constexpr int32_t ColorCount = 4;  // colours 0 to 3

inline bool IsColor(int32_t code) {
    return code >= 0 && code < ColorCount;
}

struct Cell {
    int32_t Column = 0;
    int32_t Row = 0;
    int32_t Code = 0;
    bool Mark = false;
};

// The well: 6 columns by rows -2 to 13. Rows -2 and -1 are hidden above the
// well, rows 0 to 12 are visible and row 13 is the floor slot, never written.
// Cell (c, r) covers playfield pixels 16c..16c+15 across, 16r..16r+15 down.
struct Board {
    static constexpr int Columns = 6;
    static constexpr int FirstRow = -2;
    static constexpr int LastRow = 13;
    static constexpr int Rows = LastRow - FirstRow + 1;
    static constexpr int TopVisibleRow = 0;
    static constexpr int BottomVisibleRow = 12;
    static constexpr int TileSize = 16;

    static bool InGrid(int column, int row) {
        return column >= 0 && column < Columns && row >= FirstRow && row <= LastRow;
    }

    // The row varies fastest: each column is 16 consecutive cells.
    Cell cells[Columns][Rows] = {};

    Cell& at(int column, int row) {
        assert(InGrid(column, row));
        return cells[column][row - FirstRow];
    }
    const Cell& at(int column, int row) const {
        assert(InGrid(column, row));
        return cells[column][row - FirstRow];
    }
    int32_t code(int column, int row) const { return at(column, row).Code; }
    void set(int column, int row, int32_t code) { at(column, row).Code = code; }
};

// Pixel position to column or row: integer division truncated toward zero,
// so y from -15 to -1 lies in row 0 and y from -31 to -16 in row -1.
constexpr int32_t PixelToCell(int32_t pixel) {
    return pixel / Board::TileSize;
}
