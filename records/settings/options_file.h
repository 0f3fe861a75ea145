#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "records/settings/inifile.h"

// The player's options, kept in the settings file beside the high-score
// table, in a section of their own. Only an option the player has changed
// is ever written, so a player who changes none keeps the file as it was.
// The language the game speaks: the desktop's, or one the player chose.
enum class LanguageChoice { Desktop, English, Japanese };

// Each option's default is its value here.
struct PlayerOptions {
    int windowScale = 1;  // the window enlarged by whole pixels, 1 to the largest that fits
    bool soundOn = true;
    bool fullscreen = false;
    LanguageChoice language = LanguageChoice::Desktop;
    bool colourSafe = false;  // the figures in colours that colour-blind eyes tell apart

    bool operator==(const PlayerOptions&) const = default;
};

inline const char* const OptionsSection = "Options";

// One option as the section keeps it: its key, and how its value is read
// and written.
struct OptionRow {
    const char* key;
    // Takes the option from the value kept under the key (nothing: no such
    // line); a value that makes no sense leaves it as it is, its default.
    void (*read)(PlayerOptions& options, const std::optional<std::string>& kept, int largestScale);
    std::string (*write)(const PlayerOptions& options);
};

// The value kept as a word: without blanks, in small letters.
std::string OptionWord(std::string_view kept);

// An option of a few values, each kept as its word; any other word gives the default.
template <typename T>
struct OptionWording {
    T value;
    const char* word;
};
template <auto member, const auto& words>
constexpr OptionRow Worded(const char* key) {
    return {key,
            [](PlayerOptions& options, const std::optional<std::string>& kept, int) {
                const std::string word = kept ? OptionWord(*kept) : std::string();
                for (const auto& [value, wording] : words)
                    if (word == wording) options.*member = value;
            },
            [](const PlayerOptions& options) {
                for (const auto& [value, wording] : words)
                    if (options.*member == value) return std::string(wording);
                return std::string();
            }};
}

// A window size: a whole number of 1 or more, brought down to the largest
// that fits today's screen (a size kept for a larger one).
template <int PlayerOptions::*member>
constexpr OptionRow WindowSize(const char* key) {
    return {key,
            [](PlayerOptions& options, const std::optional<std::string>& kept, int largestScale) {
                const std::optional<int32_t> scale = kept ? ParseIniInteger(*kept) : std::nullopt;
                if (scale && *scale >= 1)
                    options.*member = std::min(*scale, std::max(largestScale, 1));
            },
            [](const PlayerOptions& options) { return std::to_string(options.*member); }};
}

inline constexpr OptionWording<bool> OnOff[] = {{true, "on"}, {false, "off"}};
inline constexpr OptionWording<LanguageChoice> LanguageWords[] = {
    {LanguageChoice::Desktop, "desktop"},
    {LanguageChoice::English, "en"},
    {LanguageChoice::Japanese, "ja"}};
inline constexpr OptionWording<bool> ColourWords[] = {{true, "safe"}, {false, "standard"}};

// The options, in the order a first save writes them. A new option is a
// member above and a row here; an on/off one a Worded row of OnOff (or of
// words of its own, as LanguageWords).
inline constexpr OptionRow OptionRows[] = {
    WindowSize<&PlayerOptions::windowScale>("size"),
    Worded<&PlayerOptions::soundOn, OnOff>("sound"),
    Worded<&PlayerOptions::fullscreen, OnOff>("fullscreen"),
    Worded<&PlayerOptions::language, LanguageWords>("language"),
    Worded<&PlayerOptions::colourSafe, ColourWords>("colours"),
};

// The options in the text of a settings file. A value that is missing or
// makes no sense (a size of 0, a word) gives that option's default; a size
// larger than largestScale, kept for a larger screen, gives largestScale.
PlayerOptions ReadPlayerOptions(std::string_view text, int largestScale);

// The options' part of the settings file. A save writes the options the
// player changed, and only those, in one replacement of the file, so it
// keeps whatever else the file holds, the table another copy saved included.
class OptionsFile {
  public:
    explicit OptionsFile(std::string path) : ini_(std::move(path)) {}

    // Writes each option in which `chosen` differs from `before`; writes
    // nothing when they are equal. Throws IniWriteError, and the file is
    // then as it was.
    void Save(const PlayerOptions& before, const PlayerOptions& chosen);
    // The same, but a failure is told on standard error, and the options
    // hold for this run all the same.
    void SaveOrTell(const PlayerOptions& before, const PlayerOptions& chosen);

  private:
    TIniFile ini_;
};
