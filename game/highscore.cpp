#include "game/game.h"

void Game::SetDefaultHighScores() {
    HiNames.fill("Foo");
    HiScores.fill(0);
}

void Game::RecordHighScore() {
    // The first entry from the top that the score equals or beats.
    int place = -1;
    for (int i = 0; i < HiScoreEntries; ++i) {
        if (Score >= HiScores[i]) {
            place = i;
            break;
        }
    }
    if (place < 0) return;
    if (host_.NameformCaption() == GameOverCaption) return;  // already asking

    host_.SetNameformCaption(GameOverCaption);
    host_.ShowNameformModal();
    host_.SetNameformCaption("");

    for (int j = HiScoreEntries - 1; j > place; --j) {
        HiNames[j] = HiNames[j - 1];
        HiScores[j] = HiScores[j - 1];
    }
    HiNames[place] = EnteredName;
    HiScores[place] = Score;
}

void Game::BuildTableText() {
    labels.names.clear();
    labels.scores.clear();
    for (int i = 0; i < HiScoreEntries; ++i) {
        labels.scores += std::to_string(HiScores[i]) + "\r";
        labels.names += HiNames[i] + "\r";
    }
}
