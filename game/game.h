#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "game/board.h"
#include "game/highscore.h"
#include "game/host.h"
#include "game/random.h"
#include "game/recorder.h"
#include "game/tally.h"

// One falling piece: pixel position of its top-left corner in the playfield.
struct Piece {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Color = 0;
    bool Falling = false;
};

// Virtual-key codes the game reacts to.
constexpr int VK_RETURN = 13;
constexpr int VK_LEFT = 37;
constexpr int VK_UP = 38;
constexpr int VK_RIGHT = 39;
constexpr int VK_DOWN = 40;

// What the window shows besides the pictures.
struct Labels {
    bool prompt = true;     // labels: "Enter 押ス"
    bool table = false;     // Labelhn and Labelhs
    bool gameOver = false;  // Label2: "遊戯終了"
    std::string names;      // Labelhn text, a carriage return after every line
    std::string scores;     // Labelhs text, likewise
};

// What a game in play shows: none of them.
inline Labels InPlayLabels() {
    Labels labels;
    labels.prompt = false;
    return labels;
}

inline const char* const PromptText = "Enter 押ス";
inline const char* const GameOverText = "遊戯終了";
inline const char* const ScoreSuffix = " 点";

// Everything a game is, as plain copyable values.
struct GameState {
    Board board;
    Piece PieceA;
    Piece PieceB;
    int32_t NextColorA = 0;
    int32_t NextColorB = 0;

    bool Idle = false;
    bool Resolving = false;
    // A practice game, played on from a moment of a recording: its score
    // never enters the table, and no name is asked for. A fresh board ends it.
    bool Practice = false;
    int32_t Tag = 0;
    int32_t Score = 0;
    int32_t ChainCount = 0;
    int32_t FallSpeed = 0;
    int32_t LandingCount = 0;
    int32_t RiseThreshold = 0;

    HiScoreNames HiNames;
    HiScoreValues HiScores{};
    std::string EnteredName;

    Labels labels;
    Random random;
};

// The game's state and every rule that acts on it. The window owns one and
// is its host.
class Game : public GameState {
  public:
    explicit Game(Host& host) : host_(host) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The group finder's queue; lives from start-up until shutdown.
    std::unique_ptr<std::deque<Cell*>> WorkList;

    // Set by the close handler. A chain resolution that resumes after the
    // window has closed stops at once and touches nothing that was released.
    bool Closing = false;

    // Every game played, written down as it is played (once the window turns it on).
    Recorder recorder{*this};
    // What the game under way has done so far; counted from its start.
    GameTally tally;

    // ---- start-up and shutdown -------------------------------------------
    // The gauge is made as wide as this threshold needs, before the start.
    static constexpr int32_t StartRiseThreshold = 13;
    // Reads the high-score table into the game, last of all at the start.
    using TableReader = std::function<void(HiScoreNames&, HiScoreValues&)>;
    // The start of the program as far as the rules go, in its order: the
    // counters (ChainCount 0, FallSpeed 3, LandingCount 0, RiseThreshold 13),
    // the start cue, WorkList, Idle, the first board, and then the table,
    // read by readTable, or six times "Foo" with 0 without one.
    void Start(const TableReader& readTable = {});
    void FreeWorkList();

    // ---- flow ------------------------------------------------------------
    void Timer1Timer();
    void FormKeyDown(int key);
    void NewGame();
    void EndGame();
    // The player ends the running game before its time: it ends as the stack
    // reaching the top ends it, its score entering the table where it earns a
    // place. Inside a chain resolution it ends once the chain has run. In the
    // ready and game-over states, and once the window closes, it does nothing.
    void EndEarly();
    // The window closes: the game stops where it stands (Closing, Idle).
    void Close();
    // Goes on from a moment of another game, a recording's between two of
    // its events, as a practice game: this game takes its well, pair, queue,
    // score and counters, keeps its own table, counts its tally afresh,
    // shows the moment, starts and, recording, is recorded from there. Not
    // inside an event, nor while paused or closing.
    void GoOnFrom(const GameState& moment);

    // ---- pause -----------------------------------------------------------
    // Pauses a running game or resumes a paused one. While paused no tick
    // and no key does anything, and a chain resolution waits at its next
    // point where messages run. Only a running game pauses: in the ready and
    // game-over states, and once the window closes, there is nothing to pause.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }
    // The time of day the rules go by: the host's, less all the time spent
    // paused, so that a resumed game draws the colours it would have drawn.
    uint32_t GameTimeOfDayMs();
    // The same with a pause under way left out too: the time played so far.
    uint32_t PlayTimeOfDayMs();

    // ---- board -----------------------------------------------------------
    int32_t CountBlocks() const;
    int32_t RemoveMarked();
    void SettleBoard();
    void ClearBoard();      // new game: rows -2 to 12 Empty
    void FillBottomRows();  // new game: rows 11 and 12 with random colours
    void Reseed();          // from the host's time of day
    // The code of cell (column, row); a place outside the grid holds nothing.
    int32_t CodeAt(int column, int row) const;

    // ---- pair ------------------------------------------------------------
    void SpawnPair();
    void RefillQueue();  // new game: draw a queue and show it
    void ShowQueue();

    // ---- control ---------------------------------------------------------
    bool TryRotate(int layout);
    void Turn();
    void MoveLeft();
    void MoveRight();
    void Drop();

    // ---- descent, groups, chains -----------------------------------------
    int32_t StepPair();
    void QueueSameNeighbours(int32_t column, int32_t row, int32_t color);
    int32_t MarkGroup(int32_t column, int32_t row);

    // ---- difficulty and floor --------------------------------------------
    void DifficultyClock();
    bool RaiseFloor();

    // ---- high scores -----------------------------------------------------
    void RecordHighScore();
    // A score that waits in the name dialog goes into the table now, under
    // the name handed back last, as if the dialog had closed; the dialog's
    // own return then adds it no more. For a close that ends the dialog;
    // false when no score waits.
    bool RecordWaitingScore();
    void BuildTableText();
    std::string ScoreText() const;  // "1234 点"

    Host& host() { return host_; }

  private:
    class RecordedEvent;
    // Lands `piece`; returns false when the piece keeps falling.
    bool LandPiece(Piece& piece);
    // Group checks of the pair that has just come to rest; false if the window closed.
    bool CheckGroups();
    // One resolution; false if the window closed meanwhile.
    bool Resolve();
    // Let messages run; false if the window closed meanwhile.
    bool LetMessagesRun();
    void AddScore(int64_t points);

    Host& host_;
    // An end asked for inside a chain, once it has run; true if it ended the game.
    bool EndAskedFor();

    bool askingName_ = false;  // the name dialog is open
    bool endAsked_ = false;    // EndEarly came inside a chain
    int waitingPlace_ = -1;    // the place of the score the name dialog asks a name for
    bool paused_ = false;
    uint32_t pausedAt_ = 0;   // the host's time of day when the pause began
    uint32_t pausedFor_ = 0;  // all the pauses so far, modulo a day
};
