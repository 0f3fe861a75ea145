#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/board.h"
#include "game/scenario.h"

// The most a recording may hold, and the most ticks its game may run (a
// day of play): anything beyond is refused before it is played.
constexpr size_t LargestRecording = size_t{4} << 20;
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

// Reads the header of a recording: its "#" lines at the top. False, with
// `error` naming the line, for a text that is no recording of this game's,
// of a newer format, or with a header cut short.
bool ReadRecordingHeader(std::string_view text, RecordingHeader& header, std::string& error);

// Plays a recording on a scenario's host, an event at a time, and checks it
// as it goes: every check value, then the score and the well at the end.
class Replay {
  public:
    // The host's endGameStarted is the replay's from now on.
    explicit Replay(ScenarioHost& host);

    // Takes a recording's text and looks it over whole before anything is
    // played; false, with `error` naming the line, when it cannot be played.
    bool Load(std::string_view text, std::string& error);
    const RecordingHeader& header() const { return header_; }

    // When the next event is due, in milliseconds from the game's start;
    // nothing once every event has run.
    std::optional<int64_t> NextTime() const;
    // Runs up to and including the next event (one tick of a "tick N").
    // False, with `error` naming the line, for a line that cannot run.
    bool Step(std::string& error);
    // Plays all that is left, as fast as it goes.
    bool Play(std::string& error);
    bool AtEnd() const { return next_ >= lines_.size() && ticksLeft_ == 0; }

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

    Game& game() { return scenario_.game(); }

  private:
    struct Line {
        int number;
        std::string text;
        bool event = false;  // runs an event: its time counts
        int64_t time = 0;
        int64_t ticks = 0;  // the ticks it runs
    };
    // A check value: one that differs marks where the game went astray.
    void Check(const Line& line);

    Scenario scenario_;
    RecordingHeader header_;
    std::vector<Line> lines_;
    size_t next_ = 0;
    int64_t ticksLeft_ = 0;  // of the "tick N" line last begun
    int64_t tickTime_ = 0;   // when the next of them is due
    int tickLine_ = 0;
    int astrayLine_ = 0;
    bool ended_ = false;
    int32_t endScore_ = 0;
};
