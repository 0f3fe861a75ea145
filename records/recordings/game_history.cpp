#include "records/recordings/game_history.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <tuple>

#include "records/recordings/recording_shelf.h"
#include "records/settings/inifile.h"
#include "records/settings/settings_file.h"

namespace {

// Far more than any header: the well's rows and a name of the longest kind.
constexpr size_t HeaderBytes = 16 * 1024;
constexpr size_t MeanOfLast = 10;

// The first `bytes` of a regular file; false for anything else.
bool ReadStart(const std::string& path, size_t bytes, std::string& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    text.resize(ok ? bytes : 0);
    size_t done = 0;
    while (ok && done < bytes) {
        const ssize_t n = ::read(fd, text.data() + done, bytes - done);
        if (n == 0) break;
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    ::close(fd);
    text.resize(done);
    return ok;
}

// The header's lines: the first lines of the text, each starting with '#'.
std::vector<std::string_view> HeaderLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty() && text.front() == '#') {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The number of a "# key N" note, where the line is one.
void TakeNumber(std::string_view line, std::string_view key, int64_t low, int64_t high,
                auto& value) {
    const std::string prefix = "# " + std::string(key) + " ";
    int64_t number = 0;
    if (line.starts_with(prefix) &&
        Scenario::ParseInt(std::string(line.substr(prefix.size())), low, high, number))
        value = static_cast<std::remove_reference_t<decltype(value)>>(number);
}

int64_t Rounded(int64_t sum, int64_t count) {
    return sum >= 0 ? (2 * sum + count) / (2 * count) : -((-2 * sum + count) / (2 * count));
}

// Oldest first: by the time it ended, then by its name ("-2" after the first).
bool Older(const std::string& endedA, const std::string& pathA, const std::string& endedB,
           const std::string& pathB) {
    return std::tuple(endedA, pathA.size(), pathA) < std::tuple(endedB, pathB.size(), pathB);
}

}  // namespace

HistoryStats StatsOf(const std::vector<KeptGame>& newestFirst) {
    HistoryStats stats;
    int64_t all = 0, last = 0;
    size_t lastCount = 0;
    for (const KeptGame& game : newestFirst) {
        const GameSummary& s = game.summary;
        if (s.practice) continue;
        stats.bestScore = stats.games == 0 ? s.score : std::max(stats.bestScore, s.score);
        stats.bestChain = std::max(stats.bestChain, s.tally.longestChain);
        ++stats.games;
        stats.seconds += s.Seconds();
        all += s.score;
        if (lastCount < MeanOfLast) {
            last += s.score;
            ++lastCount;
        }
        if (stats.lastScores.size() < HistoryStats::ChartedGames)
            stats.lastScores.push_back(s.score);
    }
    std::reverse(stats.lastScores.begin(), stats.lastScores.end());
    if (stats.games > 0) {
        stats.meanAll = Rounded(all, stats.games);
        stats.meanLast10 = Rounded(last, static_cast<int64_t>(lastCount));
    }
    return stats;
}

std::string KeptGameText(const Recording& recording, const GameSummary& summary,
                         const std::string& gameVersion) {
    const Recording header{
        {}, recording.name, recording.score, recording.endedUtcMs, recording.well};
    const GameTally& tally = summary.tally;
    std::string text = RecordingText(header, gameVersion);
    text += "# played " + std::to_string(summary.playedMs) + "\n";
    text += "# pairs " + std::to_string(tally.pairsPlaced) + "\n";
    text += "# chain " + std::to_string(tally.longestChain) + "\n";
    text += "# group " + std::to_string(tally.largestGroup) + "\n";
    text += "# place " + (summary.tablePlace > 0 ? std::to_string(summary.tablePlace) : "-") + "\n";
    if (summary.practice) text += "# practice\n";
    if (summary.closed) text += "# closed\n";
    return text + recording.body;
}

GameSummary SummaryOf(std::string_view text) {
    GameSummary summary;
    for (const std::string_view line : HeaderLines(text)) {
        TakeNumber(line, "score", INT32_MIN, INT32_MAX, summary.score);
        TakeNumber(line, "played", 0, INT64_C(1) << 40, summary.playedMs);
        TakeNumber(line, "pairs", 0, INT32_MAX, summary.tally.pairsPlaced);
        TakeNumber(line, "chain", 0, INT32_MAX, summary.tally.longestChain);
        TakeNumber(line, "group", 0, INT32_MAX, summary.tally.largestGroup);
        TakeNumber(line, "place", 1, HiScoreEntries, summary.tablePlace);
        summary.practice = summary.practice || line == "# practice";
        summary.closed = summary.closed || line == "# closed";
    }
    return summary;
}

Replay::Outcome OutcomeOf(Replay& replay, const GameSummary& summary) {
    Replay::Outcome outcome = replay.Result();
    if (!outcome.ended && summary.closed && replay.game().Closing) {
        outcome.ended = true;
        outcome.scoreReached = replay.game().Score;
    }
    return outcome;
}

std::vector<GameHistory::Found> GameHistory::All() const {
    std::vector<Found> all;
    DIR* dir = ::opendir(folder_.c_str());
    if (!dir) return all;
    std::error_code error;
    std::string from = std::filesystem::absolute(folder_, error).lexically_normal().string();
    if (error) from = folder_;
    while (from.size() > 1 && from.back() == '/') from.pop_back();
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!name.ends_with(RecordingExtension)) continue;
        Found found{from + "/" + name, std::nullopt};
        std::string text, why;
        RecordingHeader header;
        if (ReadStart(found.path, HeaderBytes, text) && ReadRecordingHeader(text, header, why)) {
            found.game = KeptGame{found.path, header.ended.substr(0, header.ended.find(' ')),
                                  SummaryOf(text)};
        }
        all.push_back(std::move(found));
    }
    ::closedir(dir);
    return all;
}

std::vector<KeptGame> GameHistory::List() const {
    std::vector<KeptGame> games;
    for (Found& found : All())
        if (found.game) games.push_back(std::move(*found.game));
    std::sort(games.begin(), games.end(), [](const KeptGame& a, const KeptGame& b) {
        return Older(b.ended, b.path, a.ended, a.path);
    });
    return games;
}

std::optional<KeptGame> GameHistory::Last() const {
    std::vector<KeptGame> games = List();
    if (games.empty()) return std::nullopt;
    return std::move(games.front());
}

bool GameHistory::Keep(const Recording& recording, const GameSummary& summary,
                       const std::string& gameVersion, std::string& why) const {
    try {
        // The table's folder is made by its first save; the history may come first.
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(settingsFile_).parent_path(),
                                            ignored);
        const SettingsFolderLock lock(settingsFile_);
        const std::string path = FreeRecordingPath(folder_, recording.endedUtcMs, recording.score);
        const std::string text = KeptGameText(recording, summary, gameVersion);
        TIniFile(path).Update([&](std::string& file) { file = text; });
        LetTheOldestGo();
        return true;
    } catch (const IniWriteError& error) {
        why = error.what();
    } catch (const SettingsFileError& error) {
        why = error.what();
    }
    return false;
}

void GameHistory::LetTheOldestGo() const {
    std::vector<Found> all = All();
    if (all.size() <= MostGames) return;
    // A file that cannot be read goes first.
    const auto ended = [](const Found& f) { return f.game ? f.game->ended : std::string(); };
    std::sort(all.begin(), all.end(), [&](const Found& a, const Found& b) {
        return Older(ended(a), a.path, ended(b), b.path);
    });
    for (size_t i = 0; i + MostGames < all.size(); ++i) ::unlink(all[i].path.c_str());
}
