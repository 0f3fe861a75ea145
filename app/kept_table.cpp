#include "app/kept_table.h"

#include <QString>
#include <cstdlib>

#include "app/failure_text.h"
#include "game/game.h"
#include "view/error_box.h"

namespace {

KeptTable* liveTable = nullptr;  // the one a process exit saves

}  // namespace

KeptTable::KeptTable(const std::string& settingsFile, Game& game, QWidget* window)
    : file_(settingsFile), game_(game), window_(window) {
    static const bool saveAtExit = std::atexit([] {
                                       if (liveTable) liveTable->SaveBeforeExit();
                                   }) == 0;
    if (saveAtExit) liveTable = this;
}

KeptTable::~KeptTable() {
    if (liveTable == this) liveTable = nullptr;
}

void KeptTable::Load(std::string_view text) {
    file_.Load(text, game_.HiNames, game_.HiScores);
}

void KeptTable::Changed() {
    unsaved_ = true;
    Save();
}

void KeptTable::TakeWaitingScore() {
    if (game_.RecordWaitingScore()) unsaved_ = true;
}

void KeptTable::SaveAtClose() {
    Save();  // when it fails, the old file is still whole; the game closes all the same
    closeHasSaved_ = true;
}

void KeptTable::Save() {
    try {
        file_.Save(game_.HiNames, game_.HiScores);
        unsaved_ = false;
    } catch (const IniWriteError& error) {
        unsaved_ = true;
        ShowErrorBox(window_, FailureText(error.what()));
    }
}

void KeptTable::SaveBeforeExit() {
    if (closeHasSaved_) return;
    closeHasSaved_ = true;
    EndErrorBoxes();  // the display may be gone: a failure goes to standard error
    TakeWaitingScore();
    if (unsaved_) Save();
}
