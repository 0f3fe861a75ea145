#pragma once

#include <string>
#include <string_view>

#include "records/settings/inifile.h"

// The player's options, kept in the settings file beside the high-score
// table, in a section of their own. Only an option the player has changed
// is ever written, so a player who changes none keeps the file as it was.
// The language the game speaks: the desktop's, or one the player chose.
enum class LanguageChoice { Desktop, English, Japanese };

struct PlayerOptions {
    int windowScale = 1;  // the window enlarged by whole pixels, 1 to the largest that fits
    bool soundOn = true;
    bool fullscreen = false;
    LanguageChoice language = LanguageChoice::Desktop;

    bool operator==(const PlayerOptions&) const = default;
};

inline const char* const OptionsSection = "Options";
inline const char* const WindowScaleKey = "size";
inline const char* const SoundKey = "sound";            // "on" or "off"
inline const char* const FullscreenKey = "fullscreen";  // "on" or "off"
inline const char* const LanguageKey = "language";      // "desktop", "en" or "ja"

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
