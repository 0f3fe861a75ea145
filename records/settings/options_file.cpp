#include "records/settings/options_file.h"

#include <algorithm>
#include <cctype>

namespace {

// An on-or-off option: anything but "off" is its default "on", and the other way round.
bool ReadSwitch(std::string_view text, const char* key, bool byDefault) {
    std::string word = ReadIniString(text, OptionsSection, key, byDefault ? "on" : "off");
    std::erase_if(word, [](char c) { return c == ' ' || c == '\t'; });
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return byDefault ? word != "off" : word == "on";
}

}  // namespace

PlayerOptions ReadPlayerOptions(std::string_view text, int largestScale) {
    PlayerOptions options;
    const int32_t scale = ReadIniInteger(text, OptionsSection, WindowScaleKey, 0);
    if (scale >= 1) options.windowScale = std::min(scale, std::max(largestScale, 1));
    options.soundOn = ReadSwitch(text, SoundKey, true);
    options.fullscreen = ReadSwitch(text, FullscreenKey, false);
    return options;
}

void OptionsFile::Save(const PlayerOptions& before, const PlayerOptions& chosen) {
    if (chosen == before) return;
    ini_.Update([&](std::string& text) {
        if (chosen.windowScale != before.windowScale)
            SetIniValue(text, OptionsSection, WindowScaleKey, std::to_string(chosen.windowScale));
        if (chosen.soundOn != before.soundOn)
            SetIniValue(text, OptionsSection, SoundKey, chosen.soundOn ? "on" : "off");
        if (chosen.fullscreen != before.fullscreen)
            SetIniValue(text, OptionsSection, FullscreenKey, chosen.fullscreen ? "on" : "off");
    });
}
