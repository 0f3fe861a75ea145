#include "game/replay.h"

#include <cstdio>

namespace {

constexpr const char* Signature = "# wispet recording ";
constexpr int64_t TickMs = 100;
// The longest line a recording may hold, and the latest time it may give.
constexpr size_t LongestLine = 64 * 1024;
constexpr int64_t LatestTime = INT64_C(1) << 40;

std::string At(int line, const std::string& what) {
    return "line " + std::to_string(line) + ": " + what;
}

// The lines of a text, without their line breaks (LF or CRLF).
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t begin = 0;
    while (begin < text.size()) {
        size_t end = text.find('\n', begin);
        const size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(begin, end - begin);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        begin = next;
    }
    return lines;
}

// The value of a "# key value" header line; nothing for another line.
std::optional<std::string> Note(std::string_view line, std::string_view key) {
    const std::string prefix = "# " + std::string(key) + " ";
    if (!line.starts_with(prefix)) return std::nullopt;
    return std::string(line.substr(prefix.size()));
}

bool IsStateWord(const std::string& word) {
    return word == "row" || word == "piece" || word == "set" || word == "hi";
}

bool IsSetupWord(const std::string& word) {
    return word == "clock" || word == "reads" || word == "named" || word == "nested";
}

// The ticks an event line runs; -1 for a line that runs no event.
int64_t TicksOf(const Scenario::Words& words) {
    if (words[0] == "tick") {
        int64_t n = 1;
        if (words.size() == 2 && !Scenario::ParseInt(words[1], 0, LongestRecordedTicks, n))
            return LongestRecordedTicks + 1;
        return n;
    }
    if (words[0] == "key" || words[0] == "endearly" || words[0] == "close") return 0;
    return -1;
}

// The times of a recording's event lines, from the notes before them and
// the line before: a tick comes 100 ms after the tick before it, any other
// event when the line before ran (format 1: every event line when the line
// before ended, its time plus 100 ms for each tick it ran).
struct EventTimes {
    explicit EventTimes(int format) : format(format) {}

    // A "#" line: false for a time that cannot be read.
    bool TakeNote(std::string_view line) {
        if (auto time = Note(line, "at")) {
            relative = false;
            return Scenario::ParseInt(*time, 0, LatestTime, noted);
        }
        if (format < 2 || !(line.starts_with("# +") || line.starts_with("# -"))) return true;
        relative = true;
        if (!Scenario::ParseInt(std::string(line.substr(3)), 0, LatestTime, noted)) return false;
        if (line[2] == '-') noted = -noted;
        return true;
    }
    // An event line running `n` ticks, and its time; false past the bounds.
    bool Event(int64_t n, int64_t& time) {
        ticks += n;
        if (ticks > LongestRecordedTicks) return false;
        const int64_t byDefault = format < 2 ? ended : n > 0 ? lastTick + TickMs : lastEvent;
        time = relative ? byDefault + noted : noted >= 0 ? noted : byDefault;
        relative = false;
        noted = -1;
        if (time < 0 || time > LatestTime) return false;
        ended = time + TickMs * n;
        lastEvent = n > 0 ? time + TickMs * (n - 1) : time;
        if (n > 0) lastTick = lastEvent;
        return true;
    }

    const int format;
    int64_t ticks = 0;      // run so far
    int64_t ended = 0;      // when the line before ended: its time, 100 ms for each tick it ran
    int64_t lastEvent = 0;  // when the last event so far ran (the last tick of a "tick N")
    int64_t lastTick = 0;   // when the last tick so far ran; the start before one
    int64_t noted = -1;     // the time a note gave the next event line, or its shift
    bool relative = false;
};

}  // namespace

bool ReadRecordingHeader(std::string_view text, RecordingHeader& header, std::string& error) {
    header = {};
    const size_t firstEnd = text.find('\n');
    std::string_view first = text.substr(0, firstEnd);
    if (!first.empty() && first.back() == '\r') first.remove_suffix(1);
    if (!first.starts_with(Signature)) {
        error = At(1, "not a recording of Wispet's");
        return false;
    }
    int64_t format = 0;
    if (!Scenario::ParseInt(std::string(first.substr(std::string_view(Signature).size())), 1,
                            999999, format)) {
        error = At(1, "not a recording of Wispet's");
        return false;
    }
    if (format > RecordingFormat) {
        error = At(1, "a recording of a newer format (" + std::to_string(format) +
                          ") than this game reads (" + std::to_string(RecordingFormat) + ")");
        return false;
    }
    header.format = static_cast<int>(format);
    bool haveName = false, haveScore = false;
    int wellRows = 0;
    int number = 0;
    for (const std::string_view line : LinesOf(text)) {
        ++number;
        if (line.empty() || line[0] != '#') break;
        if (auto game = Note(line, "game")) header.game = *game;
        if (auto ended = Note(line, "ended")) header.ended = *ended;
        if (auto name = Note(line, "name")) {
            const std::optional<std::string> plain = UnescapeWord(*name);
            if (!plain || plain->size() > Scenario::LongestName) {
                error = At(number, "a name that cannot be read");
                return false;
            }
            header.name = *plain;
            haveName = true;
        }
        if (auto score = Note(line, "score")) {
            int64_t value = 0;
            if (!Scenario::ParseInt(*score, INT32_MIN, INT32_MAX, value)) {
                error = At(number, "a score that cannot be read");
                return false;
            }
            header.score = static_cast<int32_t>(value);
            haveScore = true;
        }
        if (auto row = Note(line, "well")) {
            const Scenario::Words words = Scenario::Split(*row);
            int64_t r = 0;
            if (words.size() != 2 || words[1].size() != Board::Columns ||
                !Scenario::ParseInt(words[0], Board::FirstRow, Board::BottomVisibleRow, r)) {
                error = At(number, "a row of the well that cannot be read");
                return false;
            }
            header.well[r - Board::FirstRow] = words[1];
            ++wellRows;
        }
    }
    if (!haveName || !haveScore || wellRows != static_cast<int>(header.well.size())) {
        error = At(number, "the header is cut short: it lacks the name, the score or the well");
        return false;
    }
    return true;
}

Replay::Replay(ScenarioHost& host) : scenario_(host, nullptr) {
    // The last game that ended is the one recorded: a recording of a game
    // started inside the last chain of the game before plays both.
    host.endGameStarted = [this] {
        ended_ = true;
        endScore_ = game().Score;
    };
}

bool Replay::Load(std::string_view text, std::string& error) {
    if (text.size() > LargestRecording) {
        error = "larger than " + std::to_string(LargestRecording >> 20) + " MiB";
        return false;
    }
    if (!ReadRecordingHeader(text, header_, error)) return false;
    lines_.clear();
    int number = 0;
    EventTimes times(header_.format);
    bool begun = false;  // the first event has come
    for (const std::string_view view : LinesOf(text)) {
        ++number;
        if (view.size() > LongestLine) {
            error = At(number, "a line longer than " + std::to_string(LongestLine) + " bytes");
            return false;
        }
        Line line{number, std::string(view)};
        if (!view.empty() && view[0] == '#') {
            if (!times.TakeNote(view)) {
                error = At(number, "a time that cannot be read");
                return false;
            }
            if (view.starts_with("# check ") || begun) lines_.push_back(std::move(line));
            continue;
        }
        const Scenario::Words words = Scenario::Split(line.text);
        if (words.empty()) {
            error = At(number, "an empty line");
            return false;
        }
        const int64_t n = TicksOf(words);
        if (n >= 0) {
            begun = true;
            if (!times.Event(n, line.time)) {
                error = At(number, times.ticks > LongestRecordedTicks
                                       ? "more ticks than a game can hold"
                                       : "a time out of range");
                return false;
            }
            line.event = true;
            line.ticks = n;
        } else if (IsStateWord(words[0]) ? begun : !IsSetupWord(words[0])) {
            error = At(number, "not a line of a recording: " + line.text.substr(0, 40));
            return false;
        }
        lines_.push_back(std::move(line));
    }
    next_ = 0;
    ticksLeft_ = 0;
    astrayLine_ = 0;
    ended_ = false;
    return true;
}

std::optional<int64_t> Replay::NextTime() const {
    if (ticksLeft_ > 0) return tickTime_;
    for (size_t i = next_; i < lines_.size(); ++i)
        if (lines_[i].event) return lines_[i].time;
    return std::nullopt;
}

void Replay::Check(const Line& line) {
    if (!line.text.starts_with("# check ")) return;
    char text[16];
    std::snprintf(text, sizeof text, "%08x", CheckValue(game()));
    if (line.text.substr(8) != text && astrayLine_ == 0) astrayLine_ = line.number;
}

bool Replay::Step(std::string& error) {
    if (ticksLeft_ > 0) {
        --ticksLeft_;
        tickTime_ += TickMs;
        if (!scenario_.Run("tick")) {
            error = At(tickLine_, "a tick that cannot run");
            return false;
        }
    } else {
        while (next_ < lines_.size()) {
            const Line& line = lines_[next_++];
            if (line.text[0] == '#') {
                Check(line);
                continue;
            }
            // A run of ticks with nothing waiting for its message points is
            // played one tick at a time, so that watching keeps its pace.
            if (line.ticks > 1 && !scenario_.HasQueued()) {
                ticksLeft_ = line.ticks - 1;
                tickTime_ = line.time + TickMs;
                tickLine_ = line.number;
                if (!scenario_.Run("tick")) {
                    error = At(line.number, "a tick that cannot run");
                    return false;
                }
            } else if (!scenario_.Run(line.text)) {
                error = At(line.number, "not a line of a recording: " + line.text.substr(0, 40));
                return false;
            }
            if (line.event) break;
        }
    }
    // The checks that follow the event, before anything else runs.
    if (ticksLeft_ == 0)
        while (next_ < lines_.size() && lines_[next_].text.starts_with("# check "))
            Check(lines_[next_++]);
    return true;
}

bool Replay::Play(std::string& error) {
    while (!AtEnd())
        if (!Step(error)) return false;
    return true;
}

Replay::Outcome Replay::Result() const {
    Outcome outcome;
    outcome.astrayLine = astrayLine_;
    outcome.ended = ended_;
    outcome.scoreReached = endScore_;
    const Game& g = scenario_.game();
    bool same = true;
    for (int r = Board::FirstRow; r <= Board::BottomVisibleRow; ++r)
        same = same && RowText(g.board, r) == header_.well[r - Board::FirstRow];
    outcome.wellAsRecorded = same;
    return outcome;
}
