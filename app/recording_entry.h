#pragma once

#include <QString>
#include <string>

#include "app/commands.h"

// A recording as the lists of recordings offer it: the Watch menu's last
// game and the table's entries, and the games of the Games view. What the
// player can ask of a recording is made here alone, so that every list
// offers the same.
struct RecordingEntry {
    QString text;  // the recording as its list names it
    Asked asked;   // what choosing it asks: watching it
};

// The entry of the recording at `path`, named `text` in its list.
inline RecordingEntry RecordingEntryOf(const std::string& path, const QString& text) {
    return {text, {Command::Watch, 0, path}};
}
