#include "app/startup/history_commands.h"

#include <cstdio>
#include <string>

#include "app/startup/identity.h"
#include "records/recordings/game_history.h"
#include "records/recordings/recordings_place.h"
#include "records/settings/settings_place.h"

namespace {

std::vector<KeptGame> GamesKept() {
    return GameHistory(HistoryFolderOfThisProgram(DesktopEntryName()),
                       SettingsFileOfThisProgram(DesktopEntryName()))
        .List();
}

// The path as one field of a line: its bytes as they are, but a tab, a line
// break or '%', which would break the table, as %XX.
std::string Field(const std::string& path) {
    static const char* const hex = "0123456789ABCDEF";
    std::string field;
    for (const unsigned char c : path) {
        if (c == '\t' || c == '\n' || c == '\r' || c == '%') {
            field += '%';
            field += hex[c >> 4];
            field += hex[c & 15];
        } else {
            field += static_cast<char>(c);
        }
    }
    return field;
}

void PrintLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

}  // namespace

int PrintHistory() {
    for (const KeptGame& game : GamesKept()) {
        const GameSummary& s = game.summary;
        const GameTally& tally = s.tally;
        PrintLine(game.ended + '\t' + std::to_string(s.score) + '\t' + std::to_string(s.Seconds()) +
                  '\t' + std::to_string(tally.pairsPlaced) + '\t' +
                  std::to_string(tally.longestChain) + '\t' + std::to_string(tally.largestGroup) +
                  '\t' + (s.tablePlace > 0 ? std::to_string(s.tablePlace) : "-") + '\t' +
                  (s.practice ? "practice" : "game") + '\t' + Field(game.path));
    }
    return 0;
}

int PrintStats() {
    const HistoryStats stats = StatsOf(GamesKept());
    if (stats.games == 0) return 0;
    for (const auto& [name, value] : {std::pair<const char*, int64_t>{"games", stats.games},
                                      {"seconds", stats.seconds},
                                      {"best_score", stats.bestScore},
                                      {"best_chain", stats.bestChain},
                                      {"mean_last_10", stats.meanLast10},
                                      {"mean_all", stats.meanAll}})
        PrintLine(std::string(name) + '\t' + std::to_string(value));
    return 0;
}
