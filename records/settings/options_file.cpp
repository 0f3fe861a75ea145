#include "records/settings/options_file.h"

#include <algorithm>
#include <cctype>

std::string OptionWord(std::string_view kept) {
    std::string word(kept);
    std::erase_if(word, [](char c) { return c == ' ' || c == '\t'; });
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

PlayerOptions ReadPlayerOptions(std::string_view text, int largestScale) {
    PlayerOptions options;
    for (const OptionRow& row : OptionRows)
        row.read(options, FindIniValue(text, OptionsSection, row.key), largestScale);
    return options;
}

void OptionsFile::Save(const PlayerOptions& before, const PlayerOptions& chosen) {
    if (chosen == before) return;
    ini_.Update([&](std::string& text) {
        for (const OptionRow& row : OptionRows)
            if (const std::string word = row.write(chosen); word != row.write(before))
                SetIniValue(text, OptionsSection, row.key, word);
    });
}

void OptionsFile::SaveOrTell(const PlayerOptions& before, const PlayerOptions& chosen) {
    try {
        Save(before, chosen);
    } catch (const IniWriteError& error) {
        TellOnStandardError(error);
    }
}
