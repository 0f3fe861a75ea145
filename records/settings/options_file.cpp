#include "records/settings/options_file.h"

#include <cctype>

PlayerOptions ReadPlayerOptions(std::string_view text, int largestScale) {
    PlayerOptions options;
    const int32_t scale = ReadIniInteger(text, OptionsSection, WindowScaleKey, 0);
    if (scale >= 1 && scale <= largestScale) options.windowScale = scale;
    std::string sound = ReadIniString(text, OptionsSection, SoundKey, "on");
    std::erase_if(sound, [](char c) { return c == ' ' || c == '\t'; });
    for (char& c : sound) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    options.soundOn = sound != "off";
    return options;
}

void OptionsFile::Save(const PlayerOptions& before, const PlayerOptions& chosen) {
    if (chosen == before) return;
    ini_.Update([&](std::string& text) {
        if (chosen.windowScale != before.windowScale)
            SetIniValue(text, OptionsSection, WindowScaleKey, std::to_string(chosen.windowScale));
        if (chosen.soundOn != before.soundOn)
            SetIniValue(text, OptionsSection, SoundKey, chosen.soundOn ? "on" : "off");
    });
}
