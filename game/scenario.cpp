#include "game/scenario.h"

#include <charconv>
#include <sstream>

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

int KeyCode(const std::string& name) {
    if (name == "enter") return VK_RETURN;
    if (name == "left") return VK_LEFT;
    if (name == "right") return VK_RIGHT;
    if (name == "up") return VK_UP;
    if (name == "down") return VK_DOWN;
    if (name == "other") return 'A';
    return -1;
}

// Characters of a UTF-8 text, not bytes.
size_t CharacterCount(const std::string& text) {
    size_t count = 0;
    for (unsigned char byte : text) count += (byte & 0xC0) != 0x80;
    return count;
}

char CellChar(int32_t code) {
    if (code == Empty) return '.';
    if (code == Stone) return 's';
    if (IsColor(code)) return static_cast<char>('0' + code);
    return '?';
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
    const bool nested = !words.empty() && words[0] == "nested";
    if (!nested) point_ = 0;
    if (!Execute(words)) {
        if (out_) *out_ << "error: " << line << '\n';
        return false;
    }
    if (!nested) {
        RunQueued();
        RunAtPoints(LatestPoint);
    }
    return true;
}

bool Scenario::Execute(const Words& words) {
    if (words.empty()) return false;
    const std::string& command = words[0];
    if (command == "clock") {
        int64_t ms = 0;
        if (words.size() != 2 || !ParseInt(words[1], 0, 86399999, ms)) return false;
        host_.clock = static_cast<uint32_t>(ms);
        host_.reads.clear();
        return true;
    }
    if (command == "reads") return Reads(words);
    if (command == "endearly" && words.size() == 1) {
        game_.EndEarly();
        return true;
    }
    if (command == "close" && words.size() == 1) {
        game_.Close();
        return true;
    }
    if (command == "named") return Named(words);
    if (command == "hi") return Entry(words);
    if (command == "tick") return Tick(words);
    if (command == "key") return Key(words);
    if (command == "row") return Row(words);
    if (command == "piece") return SetPiece(words);
    if (command == "set") return Set(words);
    if (command == "name") return Name(words);
    if (command == "nested") return Nest(words);
    if (command == "dump" && words.size() == 1) {
        Dump();
        return true;
    }
    return false;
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
    const int code = KeyCode(words[1]);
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
    const std::string& field = words[1];
    const std::string& value = words[2];
    struct Field {
        const char* name;
        int32_t* target;
        int64_t low, high;
    };
    const Field fields[] = {
        {"FallSpeed", &game_.FallSpeed, 1, 15},
        {"LandingCount", &game_.LandingCount, 0, 99},
        {"RiseThreshold", &game_.RiseThreshold, 1, 13},
        {"Tag", &game_.Tag, 0, 170},
        {"Score", &game_.Score, 0, INT32_MAX},
        {"ChainCount", &game_.ChainCount, 0, 99},
        {"NextColorA", &game_.NextColorA, 0, ColorCount - 1},
        {"NextColorB", &game_.NextColorB, 0, ColorCount - 1},
    };
    for (const Field& f : fields)
        if (field == f.name) return ParseInt32(value, f.low, f.high, *f.target);
    if (field == "Idle") return ParseBool(value, game_.Idle);
    if (field == "Resolving") return ParseBool(value, game_.Resolving);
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
    if (words.size() != 2) return false;
    const std::optional<std::string> name = UnescapeWord(words[1]);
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
    int64_t place = 0, score = 0;
    if (words.size() != 4 || !ParseInt(words[1], 0, HiScoreEntries - 1, place) ||
        !ParseInt(words[3], INT32_MIN, INT32_MAX, score))
        return false;
    const std::optional<std::string> name = UnescapeWord(words[2]);
    if (!name || name->size() > LongestName) return false;
    game_.HiNames[place] = *name;
    game_.HiScores[place] = static_cast<int32_t>(score);
    return true;
}

bool Scenario::Nest(const Words& words) {
    size_t first = 1;
    int64_t point = 0;
    if (words.size() > 1 && ParseInt(words[1], 1, LatestPoint, point)) first = 2;
    const Words command(words.begin() + static_cast<ptrdiff_t>(first), words.end());
    const bool single =
        command.size() == 1 && (command[0] == "tick" ||
                                (point > 0 && (command[0] == "endearly" || command[0] == "close")));
    const bool key = command.size() == 2 && command[0] == "key" && KeyCode(command[1]) >= 0;
    if (!single && !key) return false;
    if (point > 0)
        atPoints_.push_back({point, command});
    else
        queued_.push_back(command);
    return true;
}

void Scenario::AtMessagePoint() {
    ++point_;
    RunQueued();
    RunAtPoints(point_);
}

void Scenario::RunQueued() {
    while (!queued_.empty()) {
        const Words command = queued_.front();
        queued_.pop_front();
        Execute(command);
    }
}

void Scenario::RunAtPoints(int64_t point) {
    while (!atPoints_.empty() && atPoints_.front().point <= point) {
        const Words command = atPoints_.front().command;
        atPoints_.pop_front();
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
    for (int r = Board::FirstRow; r <= Board::BottomVisibleRow; ++r) {
        *out_ << 'r' << r << ' ';
        for (int c = 0; c < Board::Columns; ++c) *out_ << CellChar(g.board.code(c, r));
        *out_ << '\n';
    }
    for (int i = 0; i < HiScoreEntries; ++i)
        *out_ << "hi " << g.HiNames[i] << ' ' << g.HiScores[i] << '\n';
    *out_ << "view prompt=" << g.labels.prompt << " table=" << g.labels.table
          << " gameover=" << g.labels.gameOver << '\n';
}
