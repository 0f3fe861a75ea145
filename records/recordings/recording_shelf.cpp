/*
 * Keeps a folder of recording files in step with the high-score table of the settings file. The
 * folder is listed with each file's header, and the matching step pairs files with table rows by
 * score and by name as the settings file spells it. The assigning calls stop there and change
 * nothing on disk. Keep goes further under a lock: it reads the table, writes the waiting
 * recordings that have a row, then lists and matches anew and unlinks the listed files left
 * without a row. The writing must come before the listing, so that new files compete with old ones
 * for the rows.
 */
#include "records/recordings/recording_shelf.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "records/settings/hiscore.h"
#include "records/settings/inifile.h"
#include "records/settings/settings_file.h"

namespace {

// More files than this in the folder are not looked at.
constexpr size_t MostFiles = 256;

}  // namespace

std::string FreeRecordingPath(const std::string& folder, int64_t endedUtcMs, int32_t score) {
    const std::time_t seconds = static_cast<std::time_t>(endedUtcMs / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stem[48];
    // tm_year counts from 1900 and tm_mon from 0, hence the additions. With a four-digit year the
    // longest stem has 32 characters (20 for the time, a dash, 11 for the score -2147483648),
    // which fits the buffer.
    std::snprintf(stem, sizeof stem, "%04d%02d%02dT%02d%02d%02d.%03dZ-%d", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(endedUtcMs % 1000), score);
    std::string path = folder + "/" + stem + std::string(RecordingExtension);
    // Numbering starts at 2 because the plain name counts as the first. The path is only looked
    // for here, not created, so the caller has to write the file before asking for the next path.
    for (int n = 2; ::access(path.c_str(), F_OK) == 0; ++n)
        path = folder + "/" + stem + "-" + std::to_string(n) + std::string(RecordingExtension);
    return path;
}

bool ReadRecordingFile(const std::string& path, std::string& text, std::string& why) {
    const FileRead read = ReadSettingsFile(path, text, why, LargestRecording);
    // The reader reports a missing file apart from a failed one, since a settings file may well be
    // missing (see ReadTable). A recording that is missing is a failure and needs its reason here.
    if (read == FileRead::Missing) why = "no such file";
    return read == FileRead::Ok;
}

std::string RecordingShelf::AsTheFileKeepsIt(const std::string& name) {
    std::string text;
    // The name goes through the ini writer and reader and comes back changed just as a table name
    // would be. The key only serves this round trip, and the text is dropped afterwards.
    SetIniValue(text, HiScoreSection, "name0", name);
    return ReadIniString(text, HiScoreSection, "name0", "");
}

std::vector<KeptRecording> RecordingShelf::List() const {
    std::vector<KeptRecording> found;
    DIR* dir = ::opendir(folder_.c_str());
    // A folder that cannot be opened, such as one not made yet, counts as holding no recordings.
    if (!dir) return found;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // Files past the bound are in no list, so in that pass Keep neither matches nor removes
        // them.
        if (!name.ends_with(RecordingExtension) || found.size() >= MostFiles) continue;
        KeptRecording kept{folder_ + "/" + name, {}};
        std::string text, why;
        // A file that fails here is still listed, with a fresh header instead of a half-read one,
        // so that Keep sees its path too.
        if (ReadRecordingFile(kept.path, text, why) && ReadRecordingHeader(text, kept.header, why))
            found.push_back(std::move(kept));
        else
            found.push_back({kept.path, {}});  // kept by no entry
    }
    ::closedir(dir);
    return found;
}

EntryRecordings RecordingShelf::Assign(const HiScoreNames& names,
                                       const HiScoreValues& scores) const {
    return Matched(List(), names, scores);
}

EntryRecordings RecordingShelf::Matched(std::vector<KeptRecording> all, const HiScoreNames& names,
                                        const HiScoreValues& scores) {
    // The newest first, so that of two alike the newer goes higher.
    std::sort(all.begin(), all.end(), [](const KeptRecording& a, const KeptRecording& b) {
        return a.header.ended > b.header.ended;
    });
    std::vector<bool> taken(all.size(), false);
    EntryRecordings assigned;
    // Rows are served from the top, and each takes the newest recording still free. If rows 0 and
    // 1 both hold the same name with 500 points, and two such recordings ended at 10 and 20, row 0
    // gets the one of 20 and row 1 the one of 10.
    for (int i = 0; i < HiScoreEntries; ++i) {
        for (size_t k = 0; k < all.size(); ++k) {
            const RecordingHeader& h = all[k].header;
            if (taken[k] || h.format == 0 || h.score != scores[i] ||
                AsTheFileKeepsIt(h.name) != names[i])
                continue;
            taken[k] = true;
            assigned[i] = all[k];
            break;
        }
    }
    return assigned;
}

bool RecordingShelf::ReadTable(HiScoreNames& names, HiScoreValues& scores) const {
    std::string text, why;
    // Only a failed read stops here; a missing file still goes on to Load. The difference matters
    // to Keep, which would take a table wrongly read as empty for a reason to unlink the
    // recordings.
    if (ReadSettingsFile(settingsFile_, text, why) == FileRead::Failed) return false;
    HiScoreFile(settingsFile_).Load(text, names, scores);
    return true;
}

EntryRecordings RecordingShelf::AssignToTheFile() const {
    HiScoreNames names;
    HiScoreValues scores{};
    if (!ReadTable(names, scores)) return {};
    return Assign(names, scores);
}

std::vector<std::string> RecordingShelf::Keep(std::vector<WaitingRecording>& waiting) {
    std::vector<std::string> failures;
    try {
        // Held until the end of the try block, so the table that decides what is written is also
        // the one that decides what is removed.
        const SettingsFolderLock lock(settingsFile_);
        HiScoreNames names;
        HiScoreValues scores{};
        if (!ReadTable(names, scores)) return failures;  // nothing to go by: all stays
        std::vector<WaitingRecording> failed;
        for (WaitingRecording& recording : waiting) {
            bool held = false;
            for (int i = 0; i < HiScoreEntries; ++i)
                held = held || (scores[i] == recording.score &&
                                names[i] == AsTheFileKeepsIt(recording.name));
            if (!held) continue;  // its entry has left the table already
            // Asked for inside the loop, after the previous recording was written: two games with
            // the same end time and score then get different names.
            const std::string path =
                FreeRecordingPath(folder_, recording.endedUtcMs, recording.score);
            try {
                TIniFile(path).Update([&](std::string& text) { text = recording.text; });
            } catch (const IniWriteError& error) {
                failures.push_back(error.what());
                failed.push_back(std::move(recording));
            }
        }
        // Reached only once the table was read. If the lock or the table cannot be had, `waiting`
        // keeps everything for a later call.
        waiting = std::move(failed);
        const std::vector<KeptRecording> all = List();
        const EntryRecordings kept = Matched(all, names, scores);
        for (const KeptRecording& recording : all) {
            // Paths tell the files apart even where name, score and time are alike.
            const bool keeps = std::any_of(kept.begin(), kept.end(), [&](const auto& entry) {
                return entry && entry->path == recording.path;
            });
            if (!keeps) ::unlink(recording.path.c_str());
        }
    } catch (const SettingsFileError& error) {
        failures.push_back(error.what());
    }
    return failures;
}
