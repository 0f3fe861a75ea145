#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/game.h"

// What the window shows of a game: what its drawing hooks drew last. The
// state moves on between them unseen (a tick counts its landing after it
// has drawn, and the difficulty clock runs in ticks that draw nothing), so
// a picture of the game at a moment is drawn from this, never from the state.
struct DrawnFrame {
    // Host::RenderBoard: the well, the pair, the score text and the gauge.
    Board board;
    Piece PieceA;
    Piece PieceB;
    int32_t Score = 0;  // Host::LabelsChanged writes the score text too
    int32_t RiseThreshold = 0;
    int32_t LandingCount = 0;
    // Host::ShowPreviewTile: the colours of preview boxes 1 and 2.
    std::array<int32_t, 2> previews{};
    // Host::LabelsChanged.
    Labels labels;

    void BoardDrawn(const GameState& game);
    void PreviewShown(int box, int32_t color);
    void LabelsDrawn(const GameState& game);

    bool operator==(const DrawnFrame& other) const;
    // The score text as drawn: "1234 点".
    std::string ScoreText() const { return std::to_string(Score) + ScoreSuffix; }
};
