#include "records/settings/options_file.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

// The word stored under key, without blanks and in small letters.
std::string ReadWord(std::string_view text, const char* key, const char* def) {
    std::string word = ReadIniString(text, OptionsSection, key, def);
    std::erase_if(word, [](char c) { return c == ' ' || c == '\t'; });
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

// An on-or-off option: anything but "off" is its default "on", and the other way round.
bool ReadSwitch(std::string_view text, const char* key, bool byDefault) {
    const std::string word = ReadWord(text, key, byDefault ? "on" : "off");
    return byDefault ? word != "off" : word == "on";
}

LanguageChoice LanguageOfWord(const std::string& word) {
    if (word == "en") return LanguageChoice::English;
    if (word == "ja") return LanguageChoice::Japanese;
    return LanguageChoice::Desktop;
}

const char* WordOf(LanguageChoice language) {
    switch (language) {
        case LanguageChoice::English:
            return "en";
        case LanguageChoice::Japanese:
            return "ja";
        case LanguageChoice::Desktop:
            break;
    }
    return "desktop";
}

}  // namespace

PlayerOptions ReadPlayerOptions(std::string_view text, int largestScale) {
    PlayerOptions options;
    const int32_t scale = ReadIniInteger(text, OptionsSection, WindowScaleKey, 0);
    if (scale >= 1) options.windowScale = std::min(scale, std::max(largestScale, 1));
    options.soundOn = ReadSwitch(text, SoundKey, true);
    options.fullscreen = ReadSwitch(text, FullscreenKey, false);
    options.language = LanguageOfWord(ReadWord(text, LanguageKey, "desktop"));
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
        if (chosen.language != before.language)
            SetIniValue(text, OptionsSection, LanguageKey, WordOf(chosen.language));
    });
}

void OptionsFile::SaveOrTell(const PlayerOptions& before, const PlayerOptions& chosen) {
    try {
        Save(before, chosen);
    } catch (const IniWriteError& error) {
        // On one line: the file's path, then the reason.
        std::string text = error.what();
        for (size_t at; (at = text.find('\n')) != std::string::npos;) text.replace(at, 1, ": ");
        std::fprintf(stderr, "wispet: %s\n", text.c_str());
    }
}
