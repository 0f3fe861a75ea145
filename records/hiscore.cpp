#include "records/hiscore.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

bool IsAbsolute(const char* path) {
    return path && path[0] == '/';
}

// Nothing is written under /usr while a program runs, not even by root: an
// installed game keeps its table with the user.
bool UnderUsr(const std::string& folder) {
    return folder == "/usr" || folder.starts_with("/usr/");
}

std::string HomeFolder(const char* home) {
    if (IsAbsolute(home)) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && IsAbsolute(entry->pw_dir))
        return entry->pw_dir;
    return {};
}

std::string NameKey(int i) {
    return "name" + std::to_string(i);
}
std::string ScoreKey(int i) {
    return "score" + std::to_string(i);
}

void ReadTable(const std::string& text, HiScoreNames& names, HiScoreValues& scores) {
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

std::string ChooseHiScoreFile(const std::string& programFolder, bool programFolderWritable,
                              const char* xdgConfigHome, const char* home) {
    if (programFolderWritable && !UnderUsr(programFolder)) return programFolder + "/ini.ini";
    if (IsAbsolute(xdgConfigHome)) return std::string(xdgConfigHome) + "/wispet/ini.ini";
    const std::string homeFolder = HomeFolder(home);
    if (!homeFolder.empty()) return homeFolder + "/.config/wispet/ini.ini";
    return programFolder + "/ini.ini";  // nowhere better; saving will say so
}

std::string ChosenHiScoreFile() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::string folder = error ? std::string(".") : program.parent_path().string();
    const bool writable = ::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0;
    return ChooseHiScoreFile(folder, writable, ::getenv("XDG_CONFIG_HOME"), ::getenv("HOME"));
}

void HiScoreFile::Load(HiScoreNames& names, HiScoreValues& scores) {
    std::string text, why;
    if (ini_.Read(text, why) == FileRead::Failed)
        std::fprintf(stderr, "wispet: %s: %s; starting with the default high-score table\n",
                     FileName().c_str(), why.c_str());
    ReadTable(text, names, scores);
    known_ = EntriesOf(names, scores);
}

void HiScoreFile::Save(HiScoreNames& names, HiScoreValues& scores) {
    const auto folder = std::filesystem::path(FileName()).parent_path();
    std::error_code error;
    if (!folder.empty() && !std::filesystem::create_directories(folder, error) && error)
        throw IniWriteError(FileName(),
                            "cannot make the folder " + folder.string() + ": " + error.message());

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
