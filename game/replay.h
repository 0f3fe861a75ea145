#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/board.h"
#include "game/drawn_frame.h"
#include "game/recording_refusal.h"
#include "game/scenario.h"

// The most a recording may hold, the longest line, and the most ticks its
// game may run (a day of play): anything beyond is refused before it is played.
constexpr size_t LargestRecording = size_t{4} << 20;
constexpr size_t LongestRecordingLine = 64 * 1024;
constexpr int64_t LongestRecordedTicks = 864'000;

// What a recording's header says.
struct RecordingHeader {
    int format = 0;
    std::string game;   // the version of the game that made it
    std::string ended;  // when its game ended: UTC, then the local offset
    std::string name;
    int32_t score = 0;
    std::array<std::string, Board::BottomVisibleRow - Board::FirstRow + 1> well;  // rows -2 to 12
};

// Reads the header of a recording: its "#" lines at the top (after a UTF-8
// byte-order mark, if an editor put one there). False, naming the line, for
// a text that is no recording of this game's, of a newer format, or with a
// header cut short.
bool ReadRecordingHeader(std::string_view text, RecordingHeader& header, RecordingRefusal& refusal);
// The same, the refusal in English.
bool ReadRecordingHeader(std::string_view text, RecordingHeader& header, std::string& error);

// Plays a recording, an event at a time, and checks it as it goes: every
// check value, then the score and the well at the end. Its game plays on a
// scenario's host of its own, which hands the drawing, the sounds, the
// pauses and the letting of messages run on to the host given, but while it
// seeks.
//
// The moments a step or a seek reaches are those between two event lines,
// one after each tick of a "tick N": a chain runs inside one event, so no
// moment falls inside it. Moment 0 is the state the game started from,
// before its first event; moment k follows the k-th step.
class Replay {
  public:
    explicit Replay(Host& host);
    Replay();  // draws and sounds nothing

    ~Replay();
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    // Takes a recording's text, looks it over whole and sets up the state
    // its game started from (moment 0), quietly: Frame() shows it. False,
    // naming the line, when it cannot be played.
    bool Load(std::string_view text, RecordingRefusal& refusal);
    bool Load(std::string_view text, std::string& error);
    const RecordingHeader& header() const;

    // When the next event is due, in milliseconds from the game's start;
    // nothing once every event has run.
    std::optional<int64_t> NextTime() const;
    // Runs up to and including the next event (one tick of a "tick N"): the
    // next moment. False, naming the line, for a line that cannot run.
    bool Step(RecordingRefusal& refusal);
    bool Step(std::string& error);
    // Plays all that is left, as fast as it goes.
    bool Play(RecordingRefusal& refusal);
    bool Play(std::string& error);
    bool AtEnd() const;

    // How it went, once it has all run.
    struct Outcome {
        bool ended = false;        // the game came to its end
        int32_t scoreReached = 0;  // the score it ended with
        bool wellAsRecorded = false;
        int astrayLine = 0;  // the first line where it went astray; 0 if nowhere
        bool AsRecorded(int32_t recorded) const {
            return ended && scoreReached == recorded && wellAsRecorded && astrayLine == 0;
        }
    };
    Outcome Result() const;
    // The first line where it went astray so far; 0 while it has not.
    int AstrayLine() const { return astrayLine_; }

    // The game at the moment reached: complete enough to go on from
    // (Game::GoOnFrom). A seek back plays a new game: take it again after one.
    Game& game() { return scenario_->game(); }
    const Game& game() const { return scenario_->game(); }
    // What the window shows at the moment reached: what the game's drawing
    // hooks drew last, the live game's picture at that moment (at moment 0,
    // the state it started from). Draw this, not the state.
    const DrawnFrame& Frame() const;

    // ---- studying ----------------------------------------------------------
    // The moments there are; the last is the end.
    size_t MomentCount() const;
    // When watching reaches a moment, in ms from the game's start: the time
    // of the event that leads to it (0 for moment 0).
    int64_t MomentTime(size_t moment) const;
    // The moment reached.
    size_t Position() const { return position_; }
    // The last moment at or before `time`: where a seek to a time lands (a
    // time inside a chain is in its event, so it lands at the chain's end).
    size_t MomentAt(int64_t time) const;
    // Plays the game again from its start to `moment` (the last one at most)
    // without drawing, sound, pauses or messages: backward or forward, it
    // comes to the same game as stepping there does. Never from inside a
    // step (a host's hook). False, naming the line, as Step is.
    bool Seek(size_t moment, RecordingRefusal& refusal);

    // A step in which a chain of two groups or more ran: the moment it
    // reaches, its time, and how many groups its longest chain removed.
    struct Chain {
        size_t moment;
        int64_t time;
        int groups;
    };
    // Every such step, in order. The first time it is asked, the whole game
    // is played through once on a quiet copy, and this one stays where it is.
    const std::vector<Chain>& Chains();

    // A key the player pressed: its code (VK_LEFT ..., 'A' any other), its
    // time, and the moment of the step it came in. A key pressed inside a
    // chain, nested in its event, has that event's time.
    struct Press {
        int key;
        int64_t time;
        size_t moment;
    };
    const std::vector<Press>& Presses() const;

  private:
    class Relay;
    struct Loaded;
    // A new game at moment 0.
    bool Rebuild(RecordingRefusal& refusal);
    // Runs the lines up to the next event and the event, quietly unless
    // told otherwise; false for a line that cannot run.
    bool StepOnce(RecordingRefusal& refusal);
    // Runs the lines from the next one up to `end`, which runs no event.
    bool RunLines(size_t end, RecordingRefusal& refusal);
    // A check value: one that differs marks where the game went astray.
    void CheckAt(size_t line);

    Host* host_ = nullptr;
    std::unique_ptr<Relay> relay_;
    std::unique_ptr<Scenario> scenario_;
    std::shared_ptr<const Loaded> loaded_;
    std::vector<int> chainGroups_;  // of each moment's step, its longest chain; -1 not known
    std::optional<std::vector<Chain>> chains_;

    size_t position_ = 0;
    size_t next_ = 0;        // the next line to run
    int64_t ticksLeft_ = 0;  // of the "tick N" line last begun
    int64_t tickTime_ = 0;   // when the next of them is due
    int tickLine_ = 0;
    int astrayLine_ = 0;
    bool ended_ = false;
    int32_t endScore_ = 0;
};
