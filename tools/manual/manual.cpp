// Writes the manual page from its template, with the lists of controls
// made from the game's commands: each line of the template that reads
// KeysMark or PadMark becomes the keys' list or a controller's. Given the
// game's compiled translation into a language, the lists are in that
// language: each entry's text as the translation has it (an entry without
// one is an error), its keys and their `also` where it has them.
//   wispet-manual TEMPLATE OUT [TRANSLATION.qm]
#include <QTranslator>
#include <cctype>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/commands.h"

namespace {

// The language of the lists; none: the rows' own English.
QTranslator* language = nullptr;

// A text in the lists' language: where the translation has none, the text
// as it stands; a text that `must` have one and has none stops the tool.
const char* InLanguage(const char* text, bool must = false) {
    if (!language || !text) return text;
    static std::deque<std::string> kept;  // as long as the program: the entries point into it
    const QString translated = language->translate("Manual", text);
    if (translated.isEmpty()) {
        if (!must) return text;
        std::cerr << "wispet-manual: no translation of \"" << text << "\"\n";
        std::exit(1);
    }
    kept.push_back(translated.toStdString());
    return kept.back().c_str();
}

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
        const auto letter = [&](size_t at) {
            return std::isalpha(static_cast<unsigned char>(name[at]));
        };
        const bool hyphen = i > 0 && i + 1 < name.size() && letter(i - 1) && letter(i + 1);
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
            Split(row.manual.keys ? InLanguage(row.manual.keys) : row.line.keys);
        if (row.manual.text)
            entries.push_back(
                {keys, InLanguage(row.manual.also), InLanguage(row.manual.text, true)});
        else if (!entries.empty())
            entries.back().keys.insert(entries.back().keys.end(), keys.begin(), keys.end());
    }
    return entries;
}

std::vector<Entry> PadEntries() {
    std::vector<Entry> entries;
    for (const CommandRow& row : CommandRows)
        if (row.padManual.text)
            entries.push_back({Split(InLanguage(row.padManual.keys)),
                               InLanguage(row.padManual.also),
                               InLanguage(row.padManual.text, true)});
    return entries;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: wispet-manual TEMPLATE OUT [TRANSLATION.qm]\n";
        return 2;
    }
    QTranslator translation;
    if (argc == 4) {
        if (!translation.load(QString::fromLocal8Bit(argv[3]))) {
            std::cerr << "wispet-manual: cannot read the translation " << argv[3] << "\n";
            return 1;
        }
        language = &translation;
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
