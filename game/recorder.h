#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/board.h"
#include "game/highscore.h"

struct GameState;

// The format's version; a recording of a later one is refused.
constexpr int RecordingFormat = 2;

// A check value of everything a game is: the well, the pair, the queue, the
// score and the counters. Recordings carry it now and then, and a replay
// compares.
uint32_t CheckValue(const GameState& state);

// A row of the well as a recording writes it: '.' Empty, 's' Stone, '0'-'3'.
std::string RowText(const Board& board, int row);

// A name or any text as one word: every byte that is not a printable ASCII
// character other than '%', and every '%', becomes %XX; UTF-8 characters
// are kept as they are. The empty text is a lone '%', which no escape gives.
std::string EscapeWord(std::string_view text);
// The other way round; nothing for a broken escape.
std::optional<std::string> UnescapeWord(std::string_view word);

// A game as it was recorded, from the Enter that started it to the end of
// the event in which it ended.
struct Recording {
    std::string body;  // the words that play it, one per line
    std::string name;  // under which its score entered the table
    int32_t score = 0;
    int64_t endedUtcMs = 0;                     // when the game ended
    std::array<std::string, Board::Rows> well;  // rows -2 to 13 at the end
};

// The whole file: its header (format, game version, end time in UTC with
// the local offset, name, score, the well), then the body.
std::string RecordingText(const Recording& recording, const std::string& gameVersion);

// Writes down every game as it is played, in memory only, in the words
// wispet-sim reads: the state the game starts from, then every event that
// reaches the game (ticks, keys, the player's early end, the close) with the
// message point where it ran if it ran nested inside another, every clock
// read the colour draws made, the name the score entered the table under,
// the time of events and now and then a check value. The Game calls it.
class Recorder {
  public:
    explicit Recorder(const GameState& state) : state_(state) {}

    // Off (the default) it records nothing; the window turns it on.
    bool on = false;
    // Called once the game being recorded has come to its end (the event in
    // which it ended has run).
    std::function<void()> finished;
    // When the game ends, as UTC milliseconds since 1970; the system's clock
    // unless a test sets it.
    std::function<int64_t()> utcNowMs;

    // ---- what the Game tells it --------------------------------------------
    // The Enter that starts a game is about to run, at the game's time of day
    // `now`, or a game goes on from a moment of another (see
    // Game::GoOnFrom): it is recorded from the state it stands in. A game
    // started inside the last event of the game before (its last chain still
    // running) is recorded on from that game's start: its recording plays both.
    void GameStarting(uint32_t now);
    // An event reaches the game; false when nothing is recorded.
    bool Begin(std::string_view event, uint32_t now);
    void End();  // after each Begin that gave true
    void MessagePoint();
    void ClockRead(uint32_t ms);
    void NameTaken(const std::string& name);
    void GameEnded();

    // ---- what the window asks ----------------------------------------------
    // A game is recorded, finished or not yet.
    bool HasGame() const { return started_; }
    // Events that reach the game now are written down.
    bool Active() const { return on && started_ && !finished_; }
    bool Finished() const { return finished_; }
    // The recording as far as it goes now: a close in the middle of an event
    // keeps what has run of it.
    Recording Current() const;

    // How many events go between two check values.
    static constexpr int CheckEvery = 64;

  private:
    struct Group {
        std::string event;
        std::string nested;  // "nested P ..." lines
        std::vector<uint32_t> reads;
        std::optional<std::string> name;
        int64_t time = 0;
    };
    // What writing the groups so far has left: what the next line is expected
    // to be and what the clock then reads.
    struct Written {
        std::string body;
        int64_t pendingTicks = 0;  // bare ticks not written yet
        int64_t pendingTime = 0;   // the time of the first of them
        int64_t last = 0;          // the time of the last event written
        int64_t lastTick = 0;      // the time of the last tick written; the start before one
        uint32_t clock = 0;        // what the replay's clock reads
        int sinceCheck = 0;
    };
    static bool OnTime(int64_t time, int64_t expected);
    // The note that moves an event line from `byDefault` to `time`.
    static void WriteTime(Written& w, int64_t time, int64_t byDefault);
    static void Write(Written& w, const Group& group);
    static void WritePendingTicks(Written& w);
    void WriteCheck(Written& w) const;
    int64_t Elapsed(uint32_t now) const;

    // How a recorded game ended: the name and score it entered the table with.
    struct Ending {
        bool ended = false;
        std::string name;
        int32_t score = 0;
        int64_t utcMs = 0;
    };

    const GameState& state_;
    bool started_ = false;
    bool finished_ = false;
    Ending ending_;               // of the game recorded
    std::optional<Ending> next_;  // of a game started inside its last event
    int depth_ = 0;
    int point_ = 0;
    uint32_t startedAt_ = 0;
    Group group_;
    Written written_;
};
