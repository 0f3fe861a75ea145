#pragma once

// The command line's answers about the games kept in the history, as tables
// without a header for scripts to read. Each gives the exit status, 0; an
// empty history prints no line.

// --history: one line a game, the newest first, its fields separated by
// tabs: when it ended (UTC), its score, its length in whole seconds, the
// pairs placed, the longest chain, the largest group, the place it took in
// the table (1 to 6) or "-", "game" or "practice", and its file's path from
// the root, where a tab, a line break or '%' is written as %XX.
int PrintHistory();

// --stats: one "name<TAB>value" line each, practice games left out: games,
// seconds, best_score, best_chain, mean_last_10, mean_all.
int PrintStats();
