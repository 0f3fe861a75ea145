#include "game/highscore.h"

#include "game/game.h"

int HighScorePlace(const HiScoreValues& scores, int32_t score) {
    for (int i = 0; i < HiScoreEntries; ++i)
        if (score >= scores[i]) return i;
    return -1;
}

void InsertHighScore(HiScoreNames& names, HiScoreValues& scores, int place, const std::string& name,
                     int32_t score) {
    for (int j = HiScoreEntries - 1; j > place; --j) {
        names[j] = names[j - 1];
        scores[j] = scores[j - 1];
    }
    names[place] = name;
    scores[place] = score;
}

void Game::RecordHighScore() {
    if (Practice) return;
    const int place = HighScorePlace(HiScores, Score);
    if (place < 0) return;
    if (askingName_) return;  // the dialog is open for an earlier call

    askingName_ = true;
    waitingPlace_ = place;
    recorder.MessagePoint();  // the dialog's own message loop
    const std::optional<std::string> name = host_.AskName();
    askingName_ = false;
    if (waitingPlace_ < 0) return;  // recorded by the close that ended the dialog

    if (name) EnteredName = *name;
    RecordWaitingScore();
    host_.HighScoresChanged();
}

bool Game::RecordWaitingScore() {
    if (waitingPlace_ < 0) return false;
    recorder.NameTaken(EnteredName);
    InsertHighScore(HiNames, HiScores, waitingPlace_, EnteredName, Score);
    waitingPlace_ = -1;
    return true;
}

void Game::BuildTableText() {
    labels.names.clear();
    labels.scores.clear();
    for (int i = 0; i < HiScoreEntries; ++i) {
        labels.scores += std::to_string(HiScores[i]) + "\r";
        labels.names += HiNames[i] + "\r";
    }
}
