/*
 * Turns the events of a running game into lines of text and builds the header that goes before
 * them. GameStarting writes the starting state into written_. Begin then opens group_, further
 * calls add reads, names and nested events to it while the event runs, and the outermost End
 * writes it out, so every Begin that gave true needs its End. Times are written just where they
 * differ from what the format expects, which lets a steady run of ticks shrink to one line.
 */
#include "game/recorder.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <utility>

#include "game/game.h"
#include "game/recording_words.h"
#include "game/time_of_day.h"

namespace {

// Ticks come this far apart; an event within TimeSlack of the time the
// format gives it by default is written without a time of its own.
constexpr int64_t TickMs = 100;
constexpr int64_t TimeSlack = 50;

// Mixes in all eight bytes, lowest first. Shifting instead of reading memory gives the same value
// whatever the machine's byte order.
void Hash(uint32_t& h, int64_t value) {
    for (int i = 0; i < 8; ++i) {
        h ^= static_cast<uint8_t>(value >> (8 * i));
        h *= 16777619u;
    }
}

// A line of the word, with these words after it.
std::string Line(Word word, const std::string& rest) {
    return WordText(word) + ' ' + rest + '\n';
}

std::string PieceLine(char name, const Piece& p) {
    return Line(Word::Piece, std::string(1, name) + ' ' + std::to_string(p.X) + ' ' +
                                 std::to_string(p.Y) + ' ' + std::to_string(p.Color) + ' ' +
                                 std::to_string(p.Falling ? 1 : 0));
}

// "2026-12-19T22:59:58.123Z +01:00": the time in UTC, then the local offset.
std::string EndTimeText(int64_t utcMs) {
    const std::time_t seconds = static_cast<std::time_t>(utcMs / 1000);
    std::tm utc{}, local{};
    gmtime_r(&seconds, &utc);
    localtime_r(&seconds, &local);
    const long offset = local.tm_gmtoff / 60;
    char text[64];
    // The sign is printed apart from the digits: an offset of -330 minutes becomes "-05:30", where
    // dividing the negative number would put a minus into both parts.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ %c%02ld:%02ld",
                  utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min,
                  utc.tm_sec, static_cast<int>(utcMs % 1000), offset < 0 ? '-' : '+',
                  (offset < 0 ? -offset : offset) / 60, (offset < 0 ? -offset : offset) % 60);
    return text;
}

}  // namespace

// The order and choice of values are part of the format: adding, dropping or moving one changes
// the result, and check values in existing recordings no longer match.
uint32_t CheckValue(const GameState& s) {
    uint32_t h = 2166136261u;
    for (int c = 0; c < Board::Columns; ++c)
        for (int r = Board::FirstRow; r <= Board::LastRow; ++r) Hash(h, s.board.code(c, r));
    for (const Piece* p : {&s.PieceA, &s.PieceB}) {
        Hash(h, p->X);
        Hash(h, p->Y);
        Hash(h, p->Color);
        Hash(h, p->Falling);
    }
    for (const int64_t v :
         {int64_t{s.NextColorA}, int64_t{s.NextColorB}, int64_t{s.Idle}, int64_t{s.Resolving},
          int64_t{s.Tag}, int64_t{s.Score}, int64_t{s.ChainCount}, int64_t{s.FallSpeed},
          int64_t{s.LandingCount}, int64_t{s.RiseThreshold}})
        Hash(h, v);
    return h;
}

std::string RowText(const Board& board, int row) {
    std::string text;
    for (int c = 0; c < Board::Columns; ++c) {
        const int32_t code = board.code(c, row);
        text += code == Empty ? '.' : code == Stone ? 's' : IsColor(code) ? char('0' + code) : '?';
    }
    return text;
}

std::string EscapeWord(std::string_view text) {
    if (text.empty()) return "%";
    static const char* const hex = "0123456789ABCDEF";
    std::string word;
    // The byte must be unsigned: as a negative char, a UTF-8 byte would fail the comparison with '
    // ' and be escaped. "A b%" becomes "A%20b%25".
    for (const unsigned char c : text) {
        if (c > ' ' && c != '%' && c != 0x7F) {
            word += static_cast<char>(c);
        } else {
            word += '%';
            word += hex[c >> 4];
            word += hex[c & 15];
        }
    }
    return word;
}

std::optional<std::string> UnescapeWord(std::string_view word) {
    if (word == "%") return std::string();
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string text;
    for (size_t i = 0; i < word.size(); ++i) {
        if (word[i] != '%') {
            text += word[i];
            continue;
        }
        // Both digits must be there: "%4" is refused, while "%41" gives "A".
        if (i + 2 >= word.size()) return std::nullopt;
        const int high = digit(word[i + 1]), low = digit(word[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        text += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return text;
}

std::string RecordingText(const Recording& r, const std::string& gameVersion) {
    std::string text = NoteLine(SignatureNote, std::to_string(RecordingFormat));
    text += NoteLine(GameNote, gameVersion);
    text += NoteLine(EndedNote, EndTimeText(r.endedUtcMs));
    text += NoteLine(NameNote, EscapeWord(r.name));
    text += NoteLine(ScoreNote, std::to_string(r.score));
    for (int row = Board::FirstRow; row <= Board::BottomVisibleRow; ++row)
        text += NoteLine(WellNote, std::to_string(row) + ' ' + r.well[row - Board::FirstRow]);
    return text + r.body;
}

int64_t Recorder::Elapsed(uint32_t now) const {
    return MsBetween(startedAt_, now);
}

void Recorder::GameStarting(uint32_t now) {
    // The old game's name and score stay in ending_ until End has reported them; the new game's
    // gather in next_.
    if (on && depth_ > 0) {
        // Inside the last event of the game recorded, whose chain still runs
        // on the new game's board: the new game's recording goes on from
        // that game's, which it needs to play.
        next_ = Ending{};
        return;
    }
    // Cleared even when recording is off, so that HasGame does not go on answering for the
    // previous game.
    started_ = false;
    if (!on) return;
    const GameState& s = state_;
    started_ = true;
    finished_ = false;
    ending_ = {};
    next_.reset();
    startedAt_ = now;
    written_ = {};
    std::string& b = written_.body;
    for (int row = Board::FirstRow; row <= Board::BottomVisibleRow; ++row)
        b += Line(Word::Row, std::to_string(row) + ' ' + RowText(s.board, row));
    b += PieceLine('a', s.PieceA) + PieceLine('b', s.PieceB);
    for (const SetField& field : SetFields) {
        // Flags are left out at their usual starting value; numbers are always written.
        if (field.flag && s.*field.flag == field.atStart) continue;
        const int64_t value = field.number ? int64_t{s.*field.number} : int64_t{s.*field.flag};
        b += Line(Word::Set, std::string(field.name) + ' ' + std::to_string(value));
    }
    for (int i = 0; i < HiScoreEntries; ++i)
        b += Line(Word::Hi, std::to_string(i) + ' ' + EscapeWord(s.HiNames[i]) + ' ' +
                                std::to_string(s.HiScores[i]));
    // Matches the 0 that written_.clock starts with, against which Write later decides whether a
    // clock line is needed.
    b += Line(Word::Clock, "0");
}

// The first event opens the group. One that arrives while it runs becomes a line in it, with the
// count of message points passed so far: after two of them, the line carries a 2.
bool Recorder::Begin(std::string_view event, uint32_t now) {
    if (!on || !started_ || finished_) return false;
    if (depth_++ == 0) {
        group_ = {};
        group_.event = event;
        group_.time = Elapsed(now);
        point_ = 0;
    } else {
        group_.nested += Line(Word::Nested, std::to_string(point_) + ' ' + std::string(event));
    }
    return true;
}

void Recorder::End() {
    if (--depth_ > 0) return;
    Write(written_, group_);
    // Checks are written between outermost events, when the state is at rest; nested events do not
    // count towards the 64.
    if (++written_.sinceCheck >= CheckEvery) WriteCheck(written_);
    // Goes round again when a game started inside this event has ended in it too. Each ending is
    // reported while ending_ still holds it, so finished can call Current for that game's name and
    // score. With no next game finished_ stays true, and Begin refuses events until GameStarting.
    while (ending_.ended) {
        WriteCheck(written_);
        finished_ = true;
        if (finished) finished();
        if (!next_) return;
        // The game started inside that event is recorded on.
        ending_ = *std::exchange(next_, std::nullopt);
        finished_ = false;
    }
}

void Recorder::MessagePoint() {
    if (depth_ > 0) ++point_;
}

void Recorder::ClockRead(uint32_t ms) {
    if (depth_ > 0) group_.reads.push_back(ms);
}

void Recorder::NameTaken(const std::string& name) {
    if (depth_ == 0 || !started_) return;
    // Kept twice: in the group for the line that plays the event, and in the ending for the
    // header.
    group_.name = name;
    (next_ ? *next_ : ending_).name = name;
}

void Recorder::GameEnded() {
    Ending& ending = next_ ? *next_ : ending_;
    // The first call fixes score and time; later ones for the same game change nothing.
    if (depth_ == 0 || ending.ended) return;
    ending.ended = true;
    ending.score = state_.Score;
    ending.utcMs = utcNowMs ? utcNowMs()
                            : std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count();
}

bool Recorder::OnTime(int64_t time, int64_t expected) {
    // Both limits belong to the range: for an expected 200, times from 150 to 250 pass.
    return time >= expected - TimeSlack && time <= expected + TimeSlack;
}

// Writes the difference, not the time itself: 230 where 100 is expected gives "# +130".
void Recorder::WriteTime(Written& w, int64_t time, int64_t byDefault) {
    if (time == byDefault) return;
    w.body += (time > byDefault ? "# +" : "# -") +
              std::to_string(time > byDefault ? time - byDefault : byDefault - time) + '\n';
}

void Recorder::WritePendingTicks(Written& w) {
    if (w.pendingTicks == 0) return;
    WriteTime(w, w.pendingTime, w.lastTick + TickMs);
    w.body += w.pendingTicks == 1 ? WordText(Word::Tick) + '\n'
                                  : Line(Word::Tick, std::to_string(w.pendingTicks));
    // The run is taken to be evenly spaced: four ticks from 300 on end at 600, so the next is
    // expected at 700.
    w.last = w.lastTick = w.pendingTime + TickMs * (w.pendingTicks - 1);
    w.pendingTicks = 0;
}

void Recorder::Write(Written& w, const Group& g) {
    const bool tick = g.event == RowOf(Word::Tick).text;
    // A tick that read no clock, took no name and had nothing nested in it can join a run. Ticks
    // at 100, 210 and 290 are expected at 100, 200 and 300, so they become one line with the count
    // 3.
    if (tick && g.nested.empty() && g.reads.empty() && !g.name) {
        if (w.pendingTicks > 0 && OnTime(g.time, w.pendingTime + TickMs * w.pendingTicks)) {
            ++w.pendingTicks;
            return;
        }
        WritePendingTicks(w);
        const int64_t byDefault = w.lastTick + TickMs;
        w.pendingTicks = 1;
        // Within the slack the expected time is kept, not the real one. Later events are measured
        // against these written times, so small deviations do not add up.
        w.pendingTime = OnTime(g.time, byDefault) ? byDefault : g.time;
        return;
    }
    // The waiting ticks came earlier, and writing them also updates last and lastTick, on which
    // the default time below depends.
    WritePendingTicks(w);
    std::string& b = w.body;
    if (g.name) b += Line(Word::Named, EscapeWord(*g.name));
    if (!g.reads.empty()) {
        bool same = true;
        for (const uint32_t read : g.reads) same = same && read == g.reads.front();
        // Equal reads need at most one clock line, and none if the clock already stands there:
        // with the clock at 500, reads of 500 and 500 write nothing, while 500 and 501 are listed
        // in full.
        if (same) {
            if (g.reads.front() != w.clock) b += Line(Word::Clock, std::to_string(g.reads.front()));
        } else {
            std::string reads;
            for (const uint32_t read : g.reads) {
                if (!reads.empty()) reads += ' ';
                reads += std::to_string(read);
            }
            b += Line(Word::Reads, reads);
        }
        w.clock = g.reads.back();
    }
    b += g.nested;
    // A tick is expected 100 ms after the tick before it, any other event at the time of the last
    // event. A key at 340 after an event at 300 therefore gets no time note.
    const int64_t byDefault = tick ? w.lastTick + TickMs : w.last;
    const int64_t time = OnTime(g.time, byDefault) ? byDefault : g.time;
    WriteTime(w, time, byDefault);
    // The event's own line closes the group: name, clock, nested events and time note all stand
    // before it.
    b += g.event + '\n';
    w.last = time;
    // Other events leave lastTick alone, so a key between two ticks does not shift when the next
    // tick is expected.
    if (tick) w.lastTick = time;
}

void Recorder::WriteCheck(Written& w) const {
    // The state already includes the waiting ticks, so their line has to come before the check.
    WritePendingTicks(w);
    char text[16];
    std::snprintf(text, sizeof text, "%08x", CheckValue(state_));
    w.body += NoteLine(CheckNote, text);
    w.sinceCheck = 0;
}

Recording Recorder::Current() const {
    Recording r;
    // Works on a copy, so the open group and the run of ticks can still grow in the real one.
    Written w = written_;
    if (depth_ > 0) Write(w, group_);
    WritePendingTicks(w);
    r.body = std::move(w.body);
    r.name = ending_.name;
    r.score = ending_.score;
    r.endedUtcMs = ending_.utcMs;
    for (int row = Board::FirstRow; row <= Board::LastRow; ++row)
        r.well[row - Board::FirstRow] = RowText(state_.board, row);
    return r;
}
