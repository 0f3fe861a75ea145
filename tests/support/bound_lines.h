#pragma once
// The player's own keys and buttons as a test compares them: the lines a
// save writes, "keys:left=A, Left" or "pad:turn=dpdown".

#include <QStringList>

#include "app/input/kept_bindings.h"

inline QStringList BoundLines(const BoundWords& words) {
    QStringList lines;
    for (const auto& [section, bound] : {std::pair{"keys", &words.keys}, {"pad", &words.pad}})
        for (const auto& [command, list] : *bound)
            lines
                << QString("%1:%2=%3").arg(section, command.c_str(), JoinBoundWords(list).c_str());
    return lines;
}

inline QStringList BoundLines(const Bindings& bindings) {
    return BoundLines(WordsOf(bindings));
}
