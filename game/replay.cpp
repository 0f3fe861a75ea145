#include "game/replay.h"

#include <algorithm>
#include <cstdio>

#include "game/recording_words.h"

namespace {

using Kind = RecordingRefusal::Kind;

constexpr int64_t TickMs = 100;
// The latest time a recording may give.
constexpr int64_t LatestTime = INT64_C(1) << 40;
// What some editors put before the first line.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string_view WithoutByteOrderMark(std::string_view text) {
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    return text;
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

// The value of a "# key value" note; nothing for another line.
std::optional<std::string> Note(std::string_view line, std::string_view key) {
    const std::string prefix = "# " + std::string(key) + " ";
    if (!line.starts_with(prefix)) return std::nullopt;
    return std::string(line.substr(prefix.size()));
}

bool IsCheck(std::string_view line) {
    return Note(line, CheckNote).has_value();
}

// The ticks an event line runs; -1 for a line that runs no event.
int64_t TicksOf(const Scenario::Words& words) {
    const WordRow* row = FindWord(words[0]);
    if (!row || row->place != WordPlace::Event) return -1;
    if (row->word != Word::Tick) return 0;
    int64_t n = 1;
    if (words.size() == 2 && !Scenario::ParseInt(words[1], 0, LongestRecordedTicks, n))
        return LongestRecordedTicks + 1;
    return n;
}

// The key a "nested [P] key K" line presses; -1 for none.
int NestedKey(const Scenario::Words& words) {
    int64_t point = 0;
    const size_t at =
        words.size() > 1 && Scenario::ParseInt(words[1], 1, Scenario::LatestPoint, point) ? 2 : 1;
    if (words.size() != at + 2 || words[at] != RowOf(Word::Key).text) return -1;
    return KeyCodeOf(words[at + 1]);
}

// The times of a recording's event lines, from the notes before them and
// the line before: a tick comes 100 ms after the tick before it, any other
// event when the line before ran (format 1: every event line when the line
// before ended, its time plus 100 ms for each tick it ran).
struct EventTimes {
    explicit EventTimes(int format) : format(format) {}

    // A "#" line: false for a time that cannot be read.
    bool TakeNote(std::string_view line) {
        if (auto time = Note(line, AtNote)) {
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

// Gives a refusal in English, for the callers that take one so.
template <typename Run>
bool InEnglish(std::string& error, Run run) {
    RecordingRefusal refusal;
    if (run(refusal)) return true;
    error = RefusalText(refusal);
    return false;
}

}  // namespace

bool ReadRecordingHeader(std::string_view text, RecordingHeader& header,
                         RecordingRefusal& refusal) {
    header = {};
    text = WithoutByteOrderMark(text);
    const size_t firstEnd = text.find('\n');
    std::string_view first = text.substr(0, firstEnd);
    if (!first.empty() && first.back() == '\r') first.remove_suffix(1);
    const std::optional<std::string> signature = Note(first, SignatureNote);
    int64_t format = 0;
    if (!signature || !Scenario::ParseInt(*signature, 1, 999999, format)) {
        refusal = RecordingRefusal{Kind::NotARecording, 1};
        return false;
    }
    if (format > RecordingFormat) {
        refusal = RecordingRefusal{Kind::NewerFormat, 1, std::to_string(format)};
        return false;
    }
    header.format = static_cast<int>(format);
    bool haveName = false, haveScore = false;
    int wellRows = 0;
    int number = 0;
    for (const std::string_view line : LinesOf(text)) {
        ++number;
        if (line.empty() || line[0] != '#') break;
        if (auto game = Note(line, GameNote)) header.game = *game;
        if (auto ended = Note(line, EndedNote)) header.ended = *ended;
        // An older game left an empty name out.
        std::optional<std::string> name = Note(line, NameNote);
        if (!name && line == "# " + std::string(NameNote)) name.emplace();
        if (name) {
            const std::optional<std::string> plain = UnescapeWord(*name);
            if (!plain || plain->size() > Scenario::LongestName) {
                refusal = RecordingRefusal{Kind::NameUnreadable, number};
                return false;
            }
            header.name = *plain;
            haveName = true;
        }
        if (auto score = Note(line, ScoreNote)) {
            int64_t value = 0;
            if (!Scenario::ParseInt(*score, INT32_MIN, INT32_MAX, value)) {
                refusal = RecordingRefusal{Kind::ScoreUnreadable, number};
                return false;
            }
            header.score = static_cast<int32_t>(value);
            haveScore = true;
        }
        if (auto row = Note(line, WellNote)) {
            const Scenario::Words words = Scenario::Split(*row);
            int64_t r = 0;
            if (words.size() != 2 || words[1].size() != Board::Columns ||
                !Scenario::ParseInt(words[0], Board::FirstRow, Board::BottomVisibleRow, r)) {
                refusal = RecordingRefusal{Kind::WellRowUnreadable, number};
                return false;
            }
            header.well[r - Board::FirstRow] = words[1];
            ++wellRows;
        }
    }
    if (!haveName || !haveScore || wellRows != static_cast<int>(header.well.size())) {
        refusal = RecordingRefusal{Kind::HeaderCutShort, number};
        return false;
    }
    return true;
}

bool ReadRecordingHeader(std::string_view text, RecordingHeader& header, std::string& error) {
    return InEnglish(error,
                     [&](RecordingRefusal& r) { return ReadRecordingHeader(text, header, r); });
}

// A recording looked over: its lines, its moments and the keys pressed.
struct Replay::Loaded {
    struct Line {
        int number;
        std::string text;
        bool event = false;  // runs an event: its time counts
        int64_t time = 0;
        int64_t ticks = 0;   // the ticks it runs
        bool split = false;  // a "tick N" played one tick at a time, one moment each
    };
    RecordingHeader header;
    std::vector<Line> lines;
    size_t startEnd = 0;     // the lines of the state it started from end here
    size_t afterEvents = 0;  // the line after the last event line; 0 without one
    std::vector<int64_t> momentTimes{0};
    std::vector<Press> presses;

    bool Look(std::string_view text, RecordingRefusal& refusal);
};

bool Replay::Loaded::Look(std::string_view text, RecordingRefusal& refusal) {
    EventTimes times(header.format);
    bool begun = false;           // the first event has come
    bool starting = true;         // in the state it started from
    std::vector<int> nestedKeys;  // pressed inside the next event line
    bool nested = false;          // nested events wait for the next event line
    int number = 0;
    for (const std::string_view view : LinesOf(WithoutByteOrderMark(text))) {
        ++number;
        if (view.size() > LongestRecordingLine) {
            refusal = RecordingRefusal{Kind::LineTooLong, number};
            return false;
        }
        Line line{number, std::string(view)};
        if (!view.empty() && view[0] == '#') {
            if (!times.TakeNote(view)) {
                refusal = RecordingRefusal{Kind::TimeUnreadable, number};
                return false;
            }
            if (IsCheck(view) || begun) lines.push_back(std::move(line));
            continue;
        }
        const Scenario::Words words = Scenario::Split(line.text);
        if (words.empty()) {
            refusal = RecordingRefusal{Kind::EmptyLine, number};
            return false;
        }
        const WordRow* row = FindWord(words[0]);
        const int64_t n = TicksOf(words);
        if (n >= 0) {
            begun = true;
            if (!times.Event(n, line.time)) {
                refusal = RecordingRefusal{
                    times.ticks > LongestRecordedTicks ? Kind::TooManyTicks : Kind::TimeOutOfRange,
                    number};
                return false;
            }
            line.event = true;
            line.ticks = n;
            // A run of ticks with nothing waiting for its message points is
            // played one tick at a time, so that watching keeps its pace.
            line.split = n > 1 && !nested;
            const size_t moment = momentTimes.size();
            // The event's own key first: those nested came while it ran.
            if (row->word == Word::Key && words.size() == 2 && KeyCodeOf(words[1]) >= 0)
                presses.push_back({KeyCodeOf(words[1]), line.time, moment});
            for (const int key : nestedKeys) presses.push_back({key, line.time, moment});
            for (int64_t k = 0; k < (line.split ? n : 1); ++k)
                momentTimes.push_back(line.time + TickMs * k);
            nestedKeys.clear();
            nested = false;
        } else if (!row || row->place == WordPlace::Script ||
                   (row->place == WordPlace::Start && begun)) {
            refusal = RecordingRefusal{Kind::NotALine, number, line.text.substr(0, 40)};
            return false;
        } else if (row->word == Word::Nested) {
            nested = true;
            if (const int key = NestedKey(words); key >= 0) nestedKeys.push_back(key);
        } else if (row->place == WordPlace::Start) {
            nested = false;  // what waited runs before such a line
            nestedKeys.clear();
        }
        if (starting && row->place != WordPlace::Start) {
            starting = false;
            startEnd = lines.size();
        }
        lines.push_back(std::move(line));
        if (n >= 0) afterEvents = lines.size();
    }
    if (starting) startEnd = lines.size();
    return true;
}

// The host the recorded game plays on: a scenario's, which hands the
// drawing, the sounds, the pauses and the messages on to the replay's host
// unless quiet, keeps the frame the hooks drew, and tells the replay when
// the game ends and how long the chains are.
class Replay::Relay : public ScenarioHost {
  public:
    explicit Relay(Replay& replay) : ScenarioHost(nullptr), replay_(replay) {}

    bool quiet = true;
    const Game* game = nullptr;  // once the scenario is made
    DrawnFrame frame;
    int longestChain = 0;  // groups of the longest chain in the step that runs

    void ProcessMessages() override {
        ScenarioHost::ProcessMessages();
        if (Loud()) replay_.host_->ProcessMessages();
    }
    void Pause(int ms) override {
        if (Loud()) replay_.host_->Pause(ms);
    }
    void PlayCue(Cue cue) override {
        if (cue == Cue::Clear && game) clearedAt_ = game->ChainCount;
        if (Loud()) replay_.host_->PlayCue(cue);
    }
    void RenderBoard() override {
        if (game) {
            frame.BoardDrawn(*game);
            // A group a chain removes counts its place in the chain between
            // its cue and this drawing; the first group of a landing does not.
            if (clearedAt_)
                longestChain = std::max(longestChain,
                                        game->ChainCount == *clearedAt_ + 1 ? game->ChainCount : 1);
            clearedAt_.reset();
        }
        if (Loud()) replay_.host_->RenderBoard();
    }
    void ShowPreviewTile(int box, int32_t color) override {
        frame.PreviewShown(box, color);
        if (Loud()) replay_.host_->ShowPreviewTile(box, color);
    }
    void LabelsChanged() override {
        if (game) frame.LabelsDrawn(*game);
        if (Loud()) replay_.host_->LabelsChanged();
    }
    void EndGameStarted() override {
        // The last game that ended is the one recorded: a recording of a game
        // started inside the last chain of the game before plays both.
        replay_.ended_ = true;
        if (game) replay_.endScore_ = game->Score;
        if (Loud()) replay_.host_->EndGameStarted();
    }

  private:
    bool Loud() const { return !quiet && replay_.host_; }

    Replay& replay_;
    std::optional<int32_t> clearedAt_;  // ChainCount at a clear cue not drawn yet
};

Replay::Replay(Host& host) : Replay() {
    host_ = &host;
}

Replay::Replay() : loaded_(std::make_shared<Loaded>()) {
    RecordingRefusal none;
    Rebuild(none);
}

Replay::~Replay() {
    scenario_.reset();  // its game plays on the relay
}

const RecordingHeader& Replay::header() const {
    return loaded_->header;
}

bool Replay::Load(std::string_view text, RecordingRefusal& refusal) {
    if (text.size() > LargestRecording) {
        refusal = RecordingRefusal{Kind::TooLarge};
        return false;
    }
    auto loaded = std::make_shared<Loaded>();
    if (!ReadRecordingHeader(text, loaded->header, refusal) || !loaded->Look(text, refusal))
        return false;
    loaded_ = std::move(loaded);
    chainGroups_.assign(loaded_->momentTimes.size(), -1);
    chains_.reset();
    return Rebuild(refusal);
}

bool Replay::Load(std::string_view text, std::string& error) {
    return InEnglish(error, [&](RecordingRefusal& r) { return Load(text, r); });
}

bool Replay::Rebuild(RecordingRefusal& refusal) {
    scenario_.reset();
    relay_ = std::make_unique<Relay>(*this);
    scenario_ = std::make_unique<Scenario>(*relay_, nullptr);
    relay_->game = &scenario_->game();
    position_ = next_ = 0;
    ticksLeft_ = tickTime_ = 0;
    tickLine_ = astrayLine_ = 0;
    ended_ = false;
    endScore_ = 0;
    if (!RunLines(loaded_->afterEvents == 0 ? loaded_->lines.size() : loaded_->startEnd, refusal))
        return false;
    Game& g = game();
    // A game recorded from a moment of play shows none of the labels.
    if (!g.Idle) g.labels = InPlayLabels();
    // The state it started from, as the window showed it at its first event.
    g.ShowQueue();
    relay_->RenderBoard();
    relay_->LabelsChanged();
    return true;
}

bool Replay::RunLines(size_t end, RecordingRefusal& refusal) {
    while (next_ < end) {
        const Loaded::Line& line = loaded_->lines[next_];
        if (line.text[0] == '#') {
            CheckAt(next_++);
            continue;
        }
        ++next_;
        if (!scenario_->Run(line.text)) {
            refusal = RecordingRefusal{Kind::NotALine, line.number, line.text.substr(0, 40)};
            return false;
        }
    }
    return true;
}

bool Replay::AtEnd() const {
    return next_ >= loaded_->lines.size() && ticksLeft_ == 0;
}

std::optional<int64_t> Replay::NextTime() const {
    if (ticksLeft_ > 0) return tickTime_;
    for (size_t i = next_; i < loaded_->lines.size(); ++i)
        if (loaded_->lines[i].event) return loaded_->lines[i].time;
    return std::nullopt;
}

void Replay::CheckAt(size_t index) {
    const std::optional<std::string> value = Note(loaded_->lines[index].text, CheckNote);
    if (!value) return;
    char text[16];
    std::snprintf(text, sizeof text, "%08x", CheckValue(game()));
    if (*value != text && astrayLine_ == 0) astrayLine_ = loaded_->lines[index].number;
}

bool Replay::StepOnce(RecordingRefusal& refusal) {
    if (AtEnd()) return true;
    const std::vector<Loaded::Line>& lines = loaded_->lines;
    const std::string tick = WordText(Word::Tick);
    relay_->longestChain = 0;
    if (ticksLeft_ > 0) {
        --ticksLeft_;
        tickTime_ += TickMs;
        if (!scenario_->Run(tick)) {
            refusal = RecordingRefusal{Kind::TickCannotRun, tickLine_};
            return false;
        }
    } else {
        // Up to the event line, then the event.
        while (!lines[next_].event)
            if (!RunLines(next_ + 1, refusal)) return false;
        const Loaded::Line& line = lines[next_++];
        if (line.split) {
            ticksLeft_ = line.ticks - 1;
            tickTime_ = line.time + TickMs;
            tickLine_ = line.number;
            if (!scenario_->Run(tick)) {
                refusal = RecordingRefusal{Kind::TickCannotRun, line.number};
                return false;
            }
        } else if (!scenario_->Run(line.text)) {
            refusal = RecordingRefusal{Kind::NotALine, line.number, line.text.substr(0, 40)};
            return false;
        }
    }
    chainGroups_[++position_] = relay_->longestChain;
    if (ticksLeft_ > 0) return true;
    // The checks that follow the event, before anything else runs; after
    // the last event, everything left.
    if (next_ >= loaded_->afterEvents) return RunLines(lines.size(), refusal);
    while (next_ < lines.size() && IsCheck(lines[next_].text)) CheckAt(next_++);
    return true;
}

bool Replay::Step(RecordingRefusal& refusal) {
    relay_->quiet = false;
    const bool ran = StepOnce(refusal);
    relay_->quiet = true;
    return ran;
}

bool Replay::Step(std::string& error) {
    return InEnglish(error, [&](RecordingRefusal& r) { return Step(r); });
}

bool Replay::Play(RecordingRefusal& refusal) {
    while (!AtEnd())
        if (!Step(refusal)) return false;
    return true;
}

bool Replay::Play(std::string& error) {
    return InEnglish(error, [&](RecordingRefusal& r) { return Play(r); });
}

Replay::Outcome Replay::Result() const {
    Outcome outcome;
    outcome.astrayLine = astrayLine_;
    outcome.ended = ended_;
    outcome.scoreReached = endScore_;
    const Game& g = game();
    bool same = true;
    for (int r = Board::FirstRow; r <= Board::BottomVisibleRow; ++r)
        same = same && RowText(g.board, r) == header().well[r - Board::FirstRow];
    outcome.wellAsRecorded = same;
    return outcome;
}

const DrawnFrame& Replay::Frame() const {
    return relay_->frame;
}

size_t Replay::MomentCount() const {
    return loaded_->momentTimes.size();
}

int64_t Replay::MomentTime(size_t moment) const {
    return loaded_->momentTimes.at(moment);
}

size_t Replay::MomentAt(int64_t time) const {
    const std::vector<int64_t>& times = loaded_->momentTimes;
    size_t moment = 0;
    while (moment + 1 < times.size() && times[moment + 1] <= time) ++moment;
    return moment;
}

bool Replay::Seek(size_t moment, RecordingRefusal& refusal) {
    moment = std::min(moment, MomentCount() - 1);
    if (moment < position_ && !Rebuild(refusal)) return false;
    while (position_ < moment && !AtEnd())
        if (!StepOnce(refusal)) return false;
    return true;
}

const std::vector<Replay::Chain>& Replay::Chains() {
    if (chains_) return *chains_;
    // Every step's chains, from a quiet copy played through.
    Replay survey;
    survey.loaded_ = loaded_;
    survey.chainGroups_.assign(MomentCount(), -1);
    RecordingRefusal refusal;
    if (survey.Rebuild(refusal)) survey.Seek(MomentCount() - 1, refusal);
    chains_.emplace();
    for (size_t k = 1; k < MomentCount(); ++k)
        if (survey.chainGroups_[k] >= 2)
            chains_->push_back({k, MomentTime(k), survey.chainGroups_[k]});
    return *chains_;
}

const std::vector<Replay::Press>& Replay::Presses() const {
    return loaded_->presses;
}
