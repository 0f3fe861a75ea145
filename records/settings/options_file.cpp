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

PlayerOptions OptionsFile::Load(int largestScale) const {
    std::string text, why;
    ini_.Read(text, why);  // the table's reading says why, once
    return ReadPlayerOptions(text, largestScale);
}

void OptionsFile::SaveWindowScale(int scale) {
    ini_.WriteInteger(OptionsSection, WindowScaleKey, scale);
}

void OptionsFile::SaveSoundOn(bool on) {
    ini_.WriteString(OptionsSection, SoundKey, on ? "on" : "off");
}
