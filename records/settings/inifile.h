#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "records/settings/settings_file.h"

// A profile file: "[section]" lines, each followed by "key=value" lines.
// Section and key names match without regard to case; the first match wins.
// Reading never fails: a missing file, section or key gives the default.

// The value stored under section/key in the text of a profile file.
std::optional<std::string> FindIniValue(std::string_view text, std::string_view section,
                                        std::string_view key);

// Stores value under section/key: replaces the key's value where it stands,
// or adds the key after the last key of its section, or adds the section at
// the end. Every other byte of the text stays as it was. Line breaks inside
// value become blanks, so a value never adds lines.
void SetIniValue(std::string& text, std::string_view section, std::string_view key,
                 std::string_view value);

// Takes every line of section/key out of the text, each with its line break;
// every other byte stays as it was. Nothing where the key is not there.
void RemoveIniValue(std::string& text, std::string_view section, std::string_view key);

// A line of a section, other than a blank line or a comment (";").
struct IniSectionLine {
    int number;                        // in the text, from 1
    std::string key;                   // blanks around it left out
    std::optional<std::string> value;  // what follows the '='; none on a line without one
};

// The lines of the first section of that name, in their order.
std::vector<IniSectionLine> IniSectionLines(std::string_view text, std::string_view section);

// The value of section/key in the text as a string or as an integer (see
// ParseIniInteger), or the default where the key is missing or no such number.
std::string ReadIniString(std::string_view text, std::string_view section, std::string_view key,
                          std::string_view def);
int32_t ReadIniInteger(std::string_view text, std::string_view section, std::string_view key,
                       int32_t def);

// A decimal integer with an optional sign, or a hexadecimal one after "0x",
// "0X" or "$"; blanks around it are allowed. Nothing for any other text or a
// value outside the 32-bit signed range.
std::optional<int32_t> ParseIniInteger(std::string_view text);

// A write to the file that did not happen; the file is as it was before.
// Its message is "<path> に書き込めません", then the reason on a line of its own.
class IniWriteError : public std::runtime_error {
  public:
    IniWriteError(const std::string& path, const std::string& reason);
};

// Says on standard error, on one line, that the write did not happen: the
// file's path, then the reason. What the player chose holds for this run.
void TellOnStandardError(const IniWriteError& error);

// The settings file at one path. It holds only the path: every read opens the
// file anew, and every write replaces the whole file at once (see
// UpdateSettingsFile), so a failed or interrupted write leaves the old file
// whole. A file that cannot be read reads as empty.
class TIniFile {
  public:
    explicit TIniFile(std::string path) : path_(std::move(path)) {}

    const std::string& FileName() const { return path_; }

    FileRead Read(std::string& text, std::string& why) const;
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view def) const;
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t def) const;

    // Each throws IniWriteError and leaves the file untouched when it fails.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int32_t value);
    // Replaces the file's text with what change makes of it, in one write;
    // makes the file's folder when it is missing.
    void Update(const std::function<void(std::string&)>& change);

  private:
    std::string path_;
};
