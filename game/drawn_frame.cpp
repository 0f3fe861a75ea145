#include "game/drawn_frame.h"

#include <tuple>

namespace {

auto Fields(const Piece& p) {
    return std::tie(p.X, p.Y, p.Color, p.Falling);
}

auto Fields(const Labels& l) {
    return std::tie(l.prompt, l.table, l.gameOver, l.names, l.scores);
}

}  // namespace

void DrawnFrame::BoardDrawn(const GameState& game) {
    board = game.board;
    PieceA = game.PieceA;
    PieceB = game.PieceB;
    Score = game.Score;
    RiseThreshold = game.RiseThreshold;
    LandingCount = game.LandingCount;
}

void DrawnFrame::PreviewShown(int box, int32_t color) {
    if (box == 1 || box == 2) previews[static_cast<size_t>(box - 1)] = color;
}

void DrawnFrame::LabelsDrawn(const GameState& game) {
    labels = game.labels;
    Score = game.Score;
}

bool DrawnFrame::operator==(const DrawnFrame& other) const {
    for (int c = 0; c < Board::Columns; ++c)
        for (int r = Board::FirstRow; r <= Board::LastRow; ++r)
            if (board.code(c, r) != other.board.code(c, r)) return false;
    return Fields(PieceA) == Fields(other.PieceA) && Fields(PieceB) == Fields(other.PieceB) &&
           std::tie(Score, RiseThreshold, LandingCount, previews) ==
               std::tie(other.Score, other.RiseThreshold, other.LandingCount, other.previews) &&
           Fields(labels) == Fields(other.labels);
}
