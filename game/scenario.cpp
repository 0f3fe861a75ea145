#include "game/scenario.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "game/recording_words.h"

namespace {

bool ParseInt(const std::string& word, int64_t low, int64_t high, int64_t& value) {
    return Scenario::ParseInt(word, low, high, value);
}

bool ParseInt32(const std::string& word, int64_t low, int64_t high, int32_t& value) {
    int64_t v = 0;
    if (!ParseInt(word, low, high, v)) return false;
    value = static_cast<int32_t>(v);
    return true;
}

bool ParseBool(const std::string& word, bool& value) {
    int64_t v = 0;
    if (!ParseInt(word, 0, 1, v)) return false;
    value = v == 1;
    return true;
}

// Characters of a UTF-8 text, not bytes.
size_t CharacterCount(const std::string& text) {
    size_t count = 0;
    for (unsigned char byte : text) count += (byte & 0xC0) != 0x80;
    return count;
}

}  // namespace

bool Scenario::ParseInt(const std::string& word, int64_t low, int64_t high, int64_t& value) {
    const char* first = word.data();
    const char* last = first + word.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && end == last && value >= low && value <= high;
}

Scenario::Words Scenario::Split(const std::string& line) {
    std::istringstream in(line);
    Words words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

Scenario::Scenario(ScenarioHost& host, std::ostream* out) : host_(host), out_(out), game_(host_) {
    host_.runPendingMessages = [this] { AtMessagePoint(); };
    // The main window's creation, with the clock at 0 and every board code 0.
    game_.Start();
}

bool Scenario::Run(const std::string& line) {
    if (!line.empty() && line[0] == '#') return true;  // a note
    const Words words = Split(line);
    const WordRow* row = words.empty() ? nullptr : FindWord(words[0]);
    // Nested events wait for the next event line and run at its points; a
    // line that is neither an event nor for one runs what still waits first
    // (a line that is none at all leaves them waiting).
    const WordPlace place = row ? row->place : WordPlace::BeforeEvent;
    if (place == WordPlace::Event)
        point_ = 0;
    else if (place != WordPlace::BeforeEvent)
        RunWaiting(LatestPoint);
    if (!Execute(words)) {
        if (out_) *out_ << "error: " << line << '\n';
        return false;
    }
    if (place == WordPlace::Event) RunWaiting(LatestPoint);  // those whose point never came
    return true;
}

bool Scenario::Execute(const Words& words) {
    const WordRow* row = words.empty() ? nullptr : FindWord(words[0]);
    if (!row) return false;
    if (row->event) {
        if (words.size() != 1) return false;
        (game_.*row->event)();
        return true;
    }
    switch (row->word) {
        case Word::Tick:
            return Tick(words);
        case Word::Key:
            return Key(words);
        case Word::Clock:
            return Clock(words);
        case Word::Reads:
            return Reads(words);
        case Word::Named:
            return Named(words);
        case Word::Nested:
            return Nest(words);
        case Word::Row:
            return Row(words);
        case Word::Piece:
            return SetPiece(words);
        case Word::Set:
            return Set(words);
        case Word::Hi:
            return Entry(words);
        case Word::Name:
            return Name(words);
        case Word::Dump:
            if (words.size() != 1) return false;
            Dump();
            return true;
        default:
            return false;
    }
}

bool Scenario::Clock(const Words& words) {
    int64_t ms = 0;
    if (words.size() != 2 || !ParseInt(words[1], 0, 86399999, ms)) return false;
    host_.clock = static_cast<uint32_t>(ms);
    host_.reads.clear();
    return true;
}

bool Scenario::Tick(const Words& words) {
    int64_t times = 1;
    if (words.size() > 2 || (words.size() == 2 && !ParseInt(words[1], 0, INT32_MAX, times)))
        return false;
    for (int64_t i = 0; i < times; ++i) {
        // A disabled timer sends no tick.
        if (host_.timerEnabled) game_.Timer1Timer();
    }
    return true;
}

bool Scenario::Key(const Words& words) {
    if (words.size() != 2) return false;
    const int code = KeyCodeOf(words[1]);
    if (code < 0) return false;
    // While the name dialog is up, keys go to the dialog.
    if (!host_.dialogShown) game_.FormKeyDown(code);
    return true;
}

bool Scenario::Row(const Words& words) {
    int32_t row = 0;
    if (words.size() != 3 || !ParseInt32(words[1], Board::FirstRow, Board::BottomVisibleRow, row))
        return false;
    const std::string& cells = words[2];
    if (cells.size() != Board::Columns) return false;
    int32_t codes[Board::Columns];
    for (int c = 0; c < Board::Columns; ++c) {
        const char ch = cells[c];
        if (ch == '.')
            codes[c] = Empty;
        else if (ch == 's')
            codes[c] = Stone;
        else if (ch >= '0' && ch < '0' + ColorCount)
            codes[c] = ch - '0';
        else
            return false;
    }
    for (int c = 0; c < Board::Columns; ++c) game_.board.set(c, row, codes[c]);
    return true;
}

bool Scenario::SetPiece(const Words& words) {
    if (words.size() != 6 || (words[1] != "a" && words[1] != "b")) return false;
    Piece piece;
    if (!ParseInt32(words[2], 0, 80, piece.X) || piece.X % Board::TileSize != 0) return false;
    if (!ParseInt32(words[3], -32, 192, piece.Y)) return false;
    if (!ParseInt32(words[4], 0, ColorCount - 1, piece.Color)) return false;
    if (!ParseBool(words[5], piece.Falling)) return false;
    (words[1] == "a" ? game_.PieceA : game_.PieceB) = piece;
    return true;
}

bool Scenario::Set(const Words& words) {
    if (words.size() != 3) return false;
    for (const SetField& field : SetFields) {
        if (words[1] != field.name) continue;
        int64_t value = 0;
        if (!ParseInt(words[2], field.low, field.high, value)) return false;
        if (field.number)
            game_.*field.number = static_cast<int32_t>(value);
        else
            game_.*field.flag = value == 1;
        return true;
    }
    return false;
}

bool Scenario::Name(const Words& words) {
    if (words.size() > 2) return false;
    if (words.size() == 1) {
        host_.dialogName.clear();
        return true;
    }
    if (CharacterCount(words[1]) > 3) return false;
    host_.dialogName = words[1];
    return true;
}

bool Scenario::Named(const Words& words) {
    if (words.size() > 2) return false;
    // The word left out is the empty name, as an older game wrote it.
    const std::optional<std::string> name =
        words.size() == 2 ? UnescapeWord(words[1]) : std::string();
    if (!name || name->size() > LongestName) return false;
    host_.dialogName = *name;
    return true;
}

bool Scenario::Reads(const Words& words) {
    if (words.size() < 2) return false;
    std::deque<uint32_t> reads;
    for (size_t i = 1; i < words.size(); ++i) {
        int64_t ms = 0;
        if (!ParseInt(words[i], 0, 86399999, ms)) return false;
        reads.push_back(static_cast<uint32_t>(ms));
    }
    host_.reads = std::move(reads);
    return true;
}

bool Scenario::Entry(const Words& words) {
    // "hi PLACE NAME SCORE"; an older game left an empty name's word out.
    int64_t place = 0, score = 0;
    if ((words.size() != 4 && words.size() != 3) ||
        !ParseInt(words[1], 0, HiScoreEntries - 1, place) ||
        !ParseInt(words.back(), INT32_MIN, INT32_MAX, score))
        return false;
    const std::optional<std::string> name =
        words.size() == 4 ? UnescapeWord(words[2]) : std::string();
    if (!name || name->size() > LongestName) return false;
    game_.HiNames[place] = *name;
    game_.HiScores[place] = static_cast<int32_t>(score);
    return true;
}

bool Scenario::Nest(const Words& words) {
    size_t first = 1;
    int64_t point = 0;
    if (words.size() > 1 && ParseInt(words[1], 1, LatestPoint, point)) first = 2;
    Words command(words.begin() + static_cast<ptrdiff_t>(first), words.end());
    const WordRow* row = command.empty() ? nullptr : FindWord(command[0]);
    if (!row || row->place != WordPlace::Event || (point == 0 && !row->nestsWithoutPoint))
        return false;
    const bool key = row->word == Word::Key;
    if (command.size() != (key ? 2 : 1) || (key && KeyCodeOf(command[1]) < 0)) return false;
    waiting_.push_back({point, std::move(command)});
    return true;
}

void Scenario::AtMessagePoint() {
    ++point_;
    RunWaiting(point_);
}

void Scenario::RunWaiting(int64_t point) {
    // In their order, each once its point has come; one without a point at
    // the first. What runs may reach further points, where more of them run.
    for (;;) {
        auto due = std::find_if(waiting_.begin(), waiting_.end(),
                                [point](const Waiting& w) { return w.point <= point; });
        if (due == waiting_.end()) return;
        const Words command = std::move(due->command);
        waiting_.erase(due);
        Execute(command);
    }
}

void Scenario::Dump() {
    if (!out_) return;
    const Game& g = game_;
    *out_ << "state idle=" << g.Idle << " resolving=" << g.Resolving << " score=" << g.Score
          << " chain=" << g.ChainCount << " fall=" << g.FallSpeed << " landings=" << g.LandingCount
          << " threshold=" << g.RiseThreshold << " tag=" << g.Tag << " next=" << g.NextColorA << ','
          << g.NextColorB << '\n';
    for (const auto& [name, piece] : {std::pair{'a', &g.PieceA}, std::pair{'b', &g.PieceB}})
        *out_ << name << " x=" << piece->X << " y=" << piece->Y << " color=" << piece->Color
              << " falling=" << piece->Falling << '\n';
    for (int r = Board::FirstRow; r <= Board::BottomVisibleRow; ++r)
        *out_ << 'r' << r << ' ' << RowText(g.board, r) << '\n';
    for (int i = 0; i < HiScoreEntries; ++i)
        *out_ << "hi " << g.HiNames[i] << ' ' << g.HiScores[i] << '\n';
    *out_ << "view prompt=" << g.labels.prompt << " table=" << g.labels.table
          << " gameover=" << g.labels.gameOver << '\n';
}
