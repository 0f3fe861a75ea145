#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/kept_games.h"
#include "records/recordings/recording_shelf.h"
#include "records/settings/hiscore.h"

class Game;
class QWidget;

// The high-score table kept in the settings file: read when the game
// starts, saved the moment a score enters it and when the window closes,
// and saved at a process exit that comes before the close (the toolkit
// exits so when the X server goes away), with the score that waits in the
// name dialog. A save that fails is shown in an error box over `window`,
// and the table stays to be saved again.
//
// Every game is recorded as it is played; the recording of a score that
// enters the table is kept with its entry in the recordings folder (by
// default "recordings" beside the settings file), once the game has come to its end (or at the
// close, as far as it went). A recording that cannot be written costs the score nothing: the box
// says so, and it is tried again at the close. Every game, whether it scored
// or not, is kept in the history beside the recordings (see KeptGames).
class KeptTable {
  public:
    KeptTable(const std::string& settingsFile, const std::string& recordingsFolder, Game& game,
              QWidget* window);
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
    // While the window only shows recordings, nothing is ever written.
    void WriteNothing() {
        writeNothing_ = true;
        games_.WriteNothing();
    }

    // The recordings of the entries of the table as the window shows it.
    EntryRecordings Recordings() const;
    // Every game played, kept in the history.
    KeptGames& Games() { return games_; }

  private:
    void Save();
    void SaveBeforeExit();
    void RecordingFinished();
    // The recording of the entry that waits for it, as far as it goes.
    void HoldRecording();
    void KeepRecordings();

    HiScoreFile file_;
    RecordingShelf shelf_;
    Game& game_;
    QWidget* window_;
    bool closeHasSaved_ = false;  // the close has written the table, or tried to
    bool unsaved_ = false;        // the table holds what no save has written yet
    bool entryWaits_ = false;     // an entry waits for its game's recording to end
    bool writeNothing_ = false;
    std::vector<WaitingRecording> waiting_;  // recordings not written yet
    KeptGames games_;
};
