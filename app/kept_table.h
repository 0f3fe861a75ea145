#pragma once

#include <string>
#include <string_view>

#include "records/settings/hiscore.h"

class Game;
class QWidget;

// The high-score table kept in the settings file: read when the game
// starts, saved the moment a score enters it and when the window closes,
// and saved at a process exit that comes before the close (the toolkit
// exits so when the X server goes away), with the score that waits in the
// name dialog. A save that fails is shown in an error box over `window`,
// and the table stays to be saved again.
class KeptTable {
  public:
    KeptTable(const std::string& settingsFile, Game& game, QWidget* window);
    ~KeptTable();
    KeptTable(const KeptTable&) = delete;
    KeptTable& operator=(const KeptTable&) = delete;

    // The settings file's text, read once at start-up.
    std::string ReadText() const { return file_.ReadText(); }
    // The table from that text into the game.
    void Load(std::string_view text);
    // A score has entered the table.
    void Changed();
    // The window closes: a score that waits in the name dialog goes into the
    // table now, under the name handed back last...
    void TakeWaitingScore();
    // ... and, once the close has let the last ticks run, the table is saved.
    void SaveAtClose();

  private:
    void Save();
    void SaveBeforeExit();

    HiScoreFile file_;
    Game& game_;
    QWidget* window_;
    bool closeHasSaved_ = false;  // the close has written the table, or tried to
    bool unsaved_ = false;        // the table holds what no save has written yet
};
