// Writes the manual page from its template, with the lists of controls
// made from the game's commands: each line of the template that reads
// KeysMark or PadMark becomes the keys' list or a controller's.
//   wispet-manual TEMPLATE OUT
#include <cctype>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/commands.h"

namespace {

const std::string KeysMark = ".\\\" The keys, made from the game's commands.";
const std::string PadMark = ".\\\" A controller's buttons, made from the game's commands.";

struct Entry {
    std::vector<std::string> keys;
    const char* also;
    const char* text;
};

std::vector<std::string> Split(const std::string& keys) {
    std::vector<std::string> parts;
    for (size_t from = 0;;) {
        const size_t comma = keys.find(", ", from);
        parts.push_back(keys.substr(from, comma - from));
        if (comma == std::string::npos) return parts;
        from = comma + 2;
    }
}

// A key's name as a roff word: a hyphen between two letters stays one
// ("D-pad"), any other is a minus ("Ctrl+-"); quoted where it has blanks.
std::string Word(const std::string& name) {
    std::string word;
    for (size_t i = 0; i < name.size(); ++i) {
        const bool hyphen =
            i > 0 && i + 1 < name.size() && std::isalpha(name[i - 1]) && std::isalpha(name[i + 1]);
        word += name[i] == '-' && !hyphen ? std::string("\\-") : std::string(1, name[i]);
    }
    return name.find(' ') == std::string::npos ? word : "\"" + word + "\"";
}

// `.TP`, the keys in bold, separated by commas and followed by `also` in
// plain type, then the text.
std::string Roff(const std::vector<Entry>& entries) {
    std::string roff;
    for (const Entry& entry : entries) {
        roff += ".TP\n";
        if (entry.keys.size() == 1 && !entry.also) {
            roff += ".B " + Word(entry.keys[0]);
        } else {
            roff += ".BR";
            for (size_t i = 0; i < entry.keys.size(); ++i)
                roff += (i ? " \", \" " : " ") + Word(entry.keys[i]);
            if (entry.also) roff += " \"" + std::string(entry.also) + "\"";
        }
        // Appended piece by piece: GCC 12 takes a sum of strings here for an overlapping copy.
        roff += '\n';
        roff += entry.text;
        roff += '\n';
    }
    return roff;
}

std::vector<Entry> KeyEntries() {
    std::vector<Entry> entries;
    for (const CommandRow& row : CommandRows) {
        if (!row.line.keys) continue;
        const std::vector<std::string> keys =
            Split(row.manual.keys ? row.manual.keys : row.line.keys);
        if (row.manual.text)
            entries.push_back({keys, row.manual.also, row.manual.text});
        else if (!entries.empty())
            entries.back().keys.insert(entries.back().keys.end(), keys.begin(), keys.end());
    }
    return entries;
}

std::vector<Entry> PadEntries() {
    std::vector<Entry> entries;
    for (const CommandRow& row : CommandRows)
        if (row.padManual.text)
            entries.push_back({Split(row.padManual.keys), row.padManual.also, row.padManual.text});
    return entries;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: wispet-manual TEMPLATE OUT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    std::ostringstream page;
    int marks = 0;
    for (std::string line; std::getline(in, line);) {
        if (line == KeysMark || line == PadMark) {
            page << Roff(line == KeysMark ? KeyEntries() : PadEntries());
            ++marks;
        } else {
            page << line << '\n';
        }
    }
    if (!in.eof() || marks != 2) {
        std::cerr << "wispet-manual: " << argv[1] << " is not the manual page's template\n";
        return 1;
    }
    std::ofstream out(argv[2]);
    out << page.str();
    return out.flush() ? 0 : 1;
}
