/*
 * Reads and writes the sections of a settings file that bind words to commands. Reading sorts the
 * lines of a section into usable ones and faults with their line numbers, so one bad line does not
 * spoil the others. Writing compares the bindings before and after and touches only the lines of
 * commands that differ. Splitting and joining words belong together: what joining writes,
 * splitting has to read back as the same words, the comma included.
 */
#include "records/settings/bindings_file.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace {

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Only A to Z change, whatever the locale, and the bytes of longer UTF-8 characters stay as they
// are.
std::string Lower(std::string_view s) {
    std::string lower(s);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// Well-formed UTF-8 without control characters (a tab aside): what a line
// of the file can say, and standard error can show.
bool IsText(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const auto byte = static_cast<unsigned char>(s[i]);
        // The first byte tells how many more follow. A byte from 0x80 to 0xBF can only follow
        // another, so it gets -1 here.
        const int more = byte < 0x80           ? 0
                         : (byte >> 5) == 0x6  ? 1
                         : (byte >> 4) == 0xE  ? 2
                         : (byte >> 3) == 0x1E ? 3
                                               : -1;
        // Also stops a character cut off by the end of the text, so the loop below reads no byte
        // past it.
        if (more < 0 || s.size() - i <= static_cast<size_t>(more)) return false;
        // The mask keeps the first byte's own bits: 0x1F with one byte to follow, 0x0F with two,
        // 0x07 with three.
        char32_t c = more == 0 ? byte : byte & (0x3F >> more);
        for (int k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next >> 6) != 0x2) return false;
            c = (c << 6) | (next & 0x3F);
        }
        // The least value that needs each length. The bytes C0 AF would spell 0x2F in two bytes
        // where one is enough, so they are refused, as are the surrogates and values past the last
        // code point.
        constexpr char32_t Least[] = {0, 0x80, 0x800, 0x10000};
        if (c < Least[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        if ((c < 0x20 && c != '\t') || (c >= 0x7F && c < 0xA0)) return false;
        i += static_cast<size_t>(more) + 1;
    }
    return true;
}

}  // namespace

std::vector<std::string> SplitBoundWords(std::string_view value) {
    std::vector<std::string> words;
    value = Trimmed(value);
    while (!value.empty()) {
        // The search starts at 1 so that a comma in first place is taken as a word. In ", , A" the
        // separator is found at 2, which gives "," and then "A"; a search from 0 would give a
        // blank word first.
        const size_t comma = value.find(", ", 1);
        words.emplace_back(Trimmed(value.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        value = value.substr(comma + 2);
    }
    return words;
}

std::string JoinBoundWords(const std::vector<std::string>& words) {
    std::string joined;
    for (const std::string& word : words) joined += (joined.empty() ? "" : ", ") + word;
    return joined;
}

BoundSection ReadBoundSection(std::string_view text, std::string_view section) {
    const std::string things = section == PadSection ? "buttons" : "keys";
    BoundSection read;
    std::map<std::string, int> named;  // each command's line
    for (const IniSectionLine& line : IniSectionLines(text, section)) {
        const auto fault = [&](std::string why) { read.faults.push_back({line.number, why}); };
        // Comes first because later faults repeat the command's name in their message.
        if (!IsText(line.key) || (line.value && !IsText(*line.value))) {
            fault("it is not text");
            continue;
        }
        if (!line.value || line.key.empty()) {
            fault("it is no line of a command and its " + things);
            continue;
        }
        const std::string command = Lower(line.key);
        if (const auto before = named.find(command); before != named.end()) {
            fault("line " + std::to_string(before->second) + " binds " + command + " already");
            continue;
        }
        named[command] = line.number;
        std::vector<std::string> words = SplitBoundWords(*line.value);
        if (words.empty())
            fault("it binds no " + things + " to " + command);
        else if (words.size() > MostBoundWords)
            fault("it binds more than " + std::to_string(MostBoundWords) + " " + things + " to " +
                  command);
        else if (std::any_of(words.begin(), words.end(),
                             [](const std::string& w) { return w.empty(); }))
            fault("one of its " + things + " is blank");
        else
            read.lines.push_back({line.number, command, std::move(words)});
    }
    return read;
}

void WriteBoundWords(std::string& text, const BoundWords& before, const BoundWords& chosen) {
    for (const auto& [section, was, now] : {std::tuple{KeysSection, &before.keys, &chosen.keys},
                                            std::tuple{PadSection, &before.pad, &chosen.pad}}) {
        // Commands of both sides are needed: one found only in `was` has lost its words and its
        // line must go, one found only in `now` gets a new line.
        std::set<std::string> commands;
        for (const auto* words : {was, now})
            for (const auto& [command, _] : *words) commands.insert(command);
        for (const std::string& command : commands) {
            const auto old = was->find(command), taken = now->find(command);
            const bool had = old != was->end(), has = taken != now->end();
            // Equal words on both sides leave the line alone. If "left" goes from "Left" to "Left,
            // A" its line is set, and if "up" is the same in both its line is not touched, even if
            // the file says something else by now.
            if (had == has && (!has || old->second == taken->second)) continue;
            if (has)
                SetIniValue(text, section, command, JoinBoundWords(taken->second));
            else
                RemoveIniValue(text, section, command);
        }
    }
}

void BindingsFile::Save(const BoundWords& before, const BoundWords& chosen) {
    if (chosen == before) return;
    // The difference is applied to the text Update hands over, not to a text kept from an earlier
    // read.
    ini_.Update([&](std::string& text) { WriteBoundWords(text, before, chosen); });
}

void BindingsFile::SaveOrTell(const BoundWords& before, const BoundWords& chosen) {
    // Only a failed write is caught and told; any other exception goes on to the caller.
    try {
        Save(before, chosen);
    } catch (const IniWriteError& error) {
        TellOnStandardError(error);
    }
}
