// libFuzzer target for the settings file: any bytes can be read without
// harm, and writing the twelve high-score keys into them, then reading them
// back, gives the values written while every other line stays as it was.
// Likewise the player's keys and buttons: the lines of [Keys] and [Pad]
// read from any bytes, some commands' words changed or taken out and
// written, read back as written, and no line outside the two sections moves.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/settings/bindings_file.h"
#include "records/settings/inifile.h"

namespace {

const char* const Section = "HiScore";

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// A section's name as the file reads it: blanks and tabs around it left out.
std::string_view NameIn(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The lines of the text but those `left` leaves out, given the name of the
// section a line is in (in small letters, empty before the first), whether
// it is the first section of that name, and the line's key (empty for a
// header, none for a line without '='). Line ends are kept, but the last
// line is compared without one, since a write may end it.
template <typename Left>
std::vector<std::string> OtherLines(std::string_view text, Left left) {
    std::vector<std::string> lines;
    std::string section;
    std::vector<std::string> seen;
    bool first = false;
    size_t begin = 0;
    while (begin < text.size()) {
        size_t end = text.find('\n', begin);
        end = end == std::string_view::npos ? text.size() : end + 1;
        const std::string_view line = text.substr(begin, end - begin);
        begin = end;
        const std::string_view content = Trim(line.substr(0, line.find('\n')));
        std::optional<std::string> key;
        if (!content.empty() && content.front() == '[' &&
            content.find(']') != std::string_view::npos) {
            section = Lower(NameIn(content.substr(1, content.find(']') - 1)));
            first = std::find(seen.begin(), seen.end(), section) == seen.end();
            seen.push_back(section);
            key = "";
        } else if (content.find('=') != std::string_view::npos) {
            key = Lower(Trim(content.substr(0, content.find('='))));
        }
        if (!left(section, first, key)) lines.emplace_back(line);
    }
    if (!lines.empty()) {
        std::string& last = lines.back();
        while (!last.empty() && (last.back() == '\n' || last.back() == '\r')) last.pop_back();
    }
    return lines;
}

// The table's own lines: "[HiScore]" headers and name0..score5 lines inside such sections.
bool TableLine(const std::string& section, bool, const std::optional<std::string>& key) {
    if (section != "hiscore" || !key) return false;
    return key->empty() || (key->size() == 5 + ((*key)[0] == 's') &&
                            (key->rfind("name", 0) == 0 || key->rfind("score", 0) == 0) &&
                            key->back() >= '0' && key->back() <= '5');
}

// The lines of the first [Keys] and [Pad], their headers with them.
bool BindingLine(const std::string& section, bool first, const std::optional<std::string>&) {
    return first && (section == "keys" || section == "pad");
}

BoundWords Read(std::string_view text) {
    BoundWords words;
    for (const BoundLine& line : ReadBoundSection(text, KeysSection).lines)
        words.keys[line.command] = line.words;
    for (const BoundLine& line : ReadBoundSection(text, PadSection).lines)
        words.pad[line.command] = line.words;
    return words;
}

// A word drawn from the input: letters, digits and a few signs, never
// blank at either end and never holding ", ".
std::string Word(const uint8_t* data, size_t size, size_t from) {
    static const std::string signs = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-=,.";
    std::string word;
    for (size_t k = from; k < size && word.size() < 1 + from % 7; k += 5)
        word += signs[data[k] % signs.size()];
    return word.empty() ? "," : word;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    // Reading anything is harmless.
    for (int i = 0; i < 6; ++i) {
        FindIniValue(text, Section, "name" + std::to_string(i));
        if (auto score = FindIniValue(text, Section, "score" + std::to_string(i)))
            ParseIniInteger(*score);
    }
    ParseIniInteger(text);

    // Names and scores drawn from the input itself, with every byte but line breaks.
    std::string names[6], scores[6];
    for (int i = 0; i < 6; ++i) {
        for (size_t k = i; k < size && names[i].size() < 4; k += 7)
            if (data[k] != '\n' && data[k] != '\r') names[i] += static_cast<char>(data[k]);
        scores[i] = std::to_string(static_cast<int32_t>(size * 2654435761u + i * 977u));
    }
    std::string written = text;
    for (int i = 0; i < 6; ++i) {
        SetIniValue(written, Section, "name" + std::to_string(i), names[i]);
        SetIniValue(written, Section, "score" + std::to_string(i), scores[i]);
    }
    for (int i = 0; i < 6; ++i) {
        const auto name = FindIniValue(written, Section, "name" + std::to_string(i));
        const auto score = FindIniValue(written, Section, "score" + std::to_string(i));
        if (!name || *name != names[i]) std::abort();
        if (!score || ParseIniInteger(*score) != std::stoi(scores[i])) std::abort();
    }
    if (OtherLines(text, TableLine) != OtherLines(written, TableLine)) std::abort();

    // Some commands' words changed, one taken out, another added.
    const BoundWords before = Read(text);
    BoundWords chosen = before;
    const char* commands[] = {"left", "turn", "menu", "quit"};
    for (size_t i = 0; i < std::size(commands); ++i) {
        auto& section = i % 2 ? chosen.pad : chosen.keys;
        if (size > i && data[i] % 3 == 0) {
            section.erase(commands[i]);
            continue;
        }
        std::vector<std::string>& words = section[commands[i]];
        words = {Word(data, size, i)};
        if (size > 4 + i && data[4 + i] % 2) words.push_back(Word(data, size, 4 + i));
    }
    std::string bound = text;
    WriteBoundWords(bound, before, chosen);
    if (Read(bound) != chosen) std::abort();
    if (OtherLines(text, BindingLine) != OtherLines(bound, BindingLine)) std::abort();
    return 0;
}
