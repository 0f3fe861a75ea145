#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "records/settings/inifile.h"

// The keys and a controller's buttons the player chose for the game's
// commands, kept in the settings file beside the table, each in a section
// of its own: [Keys] and [Pad] hold a line for each command whose keys (or
// buttons) differ from its defaults, its name and its words, "left=Left, A".
// Each word is one key or button, the words split at ", ". What a name or a
// word means is the game's: here they are only words. The file is written
// only when the player saves new bindings, and then only the lines of the
// commands that changed.

inline const char* const KeysSection = "Keys";
inline const char* const PadSection = "Pad";
// The most keys (or buttons) the player binds to one command.
constexpr size_t MostBoundWords = 2;

// A command's words as a section holds them.
struct BoundLine {
    int number;           // in the file, from 1
    std::string command;  // its name, in small letters
    std::vector<std::string> words;
};
// A line of the section that binds nothing, and why.
struct BoundLineFault {
    int number;
    std::string why;
};
struct BoundSection {
    std::vector<BoundLine> lines;  // in the file's order, each command once
    std::vector<BoundLineFault> faults;
};

// The section's lines in the text of a settings file. A line that is no
// "name=words" line of text, that binds no word or more than
// MostBoundWords, or that names a command a line before it named, binds
// nothing: it is a fault.
BoundSection ReadBoundSection(std::string_view text, std::string_view section);

// The words of a line's value, "Left, A": split at each ", " that follows a
// word (the comma key's own word is ","), blanks around each left out.
std::vector<std::string> SplitBoundWords(std::string_view value);
std::string JoinBoundWords(const std::vector<std::string>& words);

// The words of every command that has a line, by its name, in each section.
struct BoundWords {
    std::map<std::string, std::vector<std::string>> keys, pad;

    bool operator==(const BoundWords&) const = default;
};

// In the text of a settings file: the line of each command whose words
// differ between `before` and `chosen`, or none where `chosen` has none
// for it (it is back at its defaults); every other line stays as it was.
void WriteBoundWords(std::string& text, const BoundWords& before, const BoundWords& chosen);

class BindingsFile {
  public:
    explicit BindingsFile(std::string path) : ini_(std::move(path)) {}

    const std::string& FileName() const { return ini_.FileName(); }
    // Writes what changed into the file (WriteBoundWords), nothing when
    // `before` and `chosen` are equal. Throws IniWriteError, and the file is
    // then as it was.
    void Save(const BoundWords& before, const BoundWords& chosen);
    // The same, but a failure is told on standard error, and the bindings
    // hold for this run all the same.
    void SaveOrTell(const BoundWords& before, const BoundWords& chosen);

  private:
    TIniFile ini_;
};
