#include "game/game.h"

void Game::SpawnPair() {
    PieceA.X = 48;
    PieceA.Y = -16;
    PieceB.X = 32;
    PieceB.Y = -16;
    PieceA.Color = NextColorA;
    PieceB.Color = NextColorB;

    Reseed();
    NextColorA = random.Draw(ColorCount);
    NextColorB = random.Draw(ColorCount);

    // Assist: a nearly empty board gets a pair of one colour, one already on it.
    Reseed();
    if (random.Draw(5) != 0 && CountBlocks() < 7) {
        for (int c = 0; c < Board::Columns; ++c) {
            for (int r = Board::TopVisibleRow; r <= Board::BottomVisibleRow; ++r) {
                if (IsColor(board.code(c, r))) {
                    NextColorA = board.code(c, r);
                    break;
                }
            }
        }
        NextColorB = NextColorA;
    }

    ShowQueue();
    PieceA.Falling = true;
    PieceB.Falling = true;
}

void Game::RefillQueue() {
    Reseed();
    NextColorA = random.Draw(ColorCount);
    NextColorB = random.Draw(ColorCount);
    ShowQueue();
}

void Game::ShowQueue() {
    // PieceB comes in on the left, so the left box shows the next PieceB.
    host_.ShowPreviewTile(1, NextColorB);
    host_.ShowPreviewTile(2, NextColorA);
}
