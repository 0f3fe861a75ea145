#include <limits>

#include "game/game.h"

bool Game::CheckGroups() {
    ++tally.pairsPlaced;
    for (const Piece* piece : {&PieceA, &PieceB}) {
        if (MarkGroup(PixelToCell(piece->X), PixelToCell(piece->Y)) >= 3 && !Resolve())
            return false;
    }
    return true;
}

bool Game::Resolve() {
    Resolving = true;
    const int32_t first = RemoveMarked();
    tally.Cleared(first, 1);
    AddScore(4 * static_cast<int64_t>(first));
    host_.PlayCue(Cue::Clear);
    host_.RenderBoard();
    if (!LetMessagesRun()) return false;
    host_.Pause(600);
    SettleBoard();
    host_.RenderBoard();
    if (!LetMessagesRun()) return false;

    // The chain: scan from the bottom row up, each row left to right; the
    // first group of three or more goes, then the board settles and the
    // scan starts again, until a whole scan finds nothing.
    ChainCount = 1;
    for (;;) {
        bool removed = false;
        for (int r = Board::BottomVisibleRow; r >= Board::TopVisibleRow && !removed; --r) {
            for (int c = 0; c < Board::Columns && !removed; ++c) {
                if (MarkGroup(c, r) < 3) continue;
                const int64_t n = RemoveMarked();
                AddScore(64 * n * n * ChainCount);
                host_.PlayCue(Cue::Clear);
                LandingCount = 0;
                ++ChainCount;
                tally.Cleared(static_cast<int32_t>(n), ChainCount);
                host_.RenderBoard();
                if (!LetMessagesRun()) return false;
                removed = true;
            }
        }
        host_.Pause(600);
        SettleBoard();
        host_.RenderBoard();
        if (!LetMessagesRun()) return false;
        if (!removed) break;
    }
    Resolving = false;
    return true;
}

bool Game::LetMessagesRun() {
    recorder.MessagePoint();
    host_.ProcessMessages();
    // A pause asked for meanwhile holds the resolution right here.
    while (paused_ && !Closing) host_.WaitWhilePaused();
    return !Closing;
}

void Game::AddScore(int64_t points) {
    // The score saturates instead of wrapping past the largest 32-bit value.
    const int64_t sum = static_cast<int64_t>(Score) + points;
    Score = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}
