#include "records/settings/hiscore.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string NameKey(int i) {
    return "name" + std::to_string(i);
}
std::string ScoreKey(int i) {
    return "score" + std::to_string(i);
}

void ReadTable(std::string_view text, HiScoreNames& names, HiScoreValues& scores) {
    for (int i = 0; i < HiScoreEntries; ++i) {
        names[i] = ReadIniString(text, HiScoreSection, NameKey(i), "Foo");
        scores[i] = ReadIniInteger(text, HiScoreSection, ScoreKey(i), 0);
    }
}

std::vector<std::pair<std::string, int32_t>> EntriesOf(const HiScoreNames& names,
                                                       const HiScoreValues& scores) {
    std::vector<std::pair<std::string, int32_t>> entries;
    for (int i = 0; i < HiScoreEntries; ++i) entries.emplace_back(names[i], scores[i]);
    return entries;
}

}  // namespace

std::string HiScoreFile::ReadText() const {
    std::string text, why;
    if (ini_.Read(text, why) == FileRead::Failed)
        std::fprintf(stderr, "wispet: %s: %s; starting with the default high-score table\n",
                     FileName().c_str(), why.c_str());
    return text;
}

void HiScoreFile::Load(std::string_view text, HiScoreNames& names, HiScoreValues& scores) {
    ReadTable(text, names, scores);
    known_ = EntriesOf(names, scores);
}

void HiScoreFile::Save(HiScoreNames& names, HiScoreValues& scores) {
    HiScoreNames newNames = names;
    HiScoreValues newScores = scores;
    ini_.Update([&](std::string& text) {
        newNames = names;
        newScores = scores;
        if (!text.empty()) {
            HiScoreNames fileNames;
            HiScoreValues fileScores;
            ReadTable(text, fileNames, fileScores);
            // What another copy saved: the file's entries less those known here,
            // taken from the bottom up so that equal scores keep the file's order.
            std::vector<Entry> known = known_;
            for (int i = HiScoreEntries - 1; i >= 0; --i) {
                const Entry entry{fileNames[i], fileScores[i]};
                if (const auto seen = std::find(known.begin(), known.end(), entry);
                    seen != known.end()) {
                    known.erase(seen);
                    continue;
                }
                const int place = HighScorePlace(newScores, entry.second);
                if (place >= 0)
                    InsertHighScore(newNames, newScores, place, entry.first, entry.second);
            }
        }
        for (int i = 0; i < HiScoreEntries; ++i) {
            SetIniValue(text, HiScoreSection, NameKey(i), newNames[i]);
            SetIniValue(text, HiScoreSection, ScoreKey(i), std::to_string(newScores[i]));
        }
        // The table takes what the file now holds, so that the next save
        // knows each of its entries for this copy's own, whatever a name held.
        ReadTable(text, newNames, newScores);
    });
    names = newNames;
    scores = newScores;
    known_ = EntriesOf(names, scores);
}
