#pragma once

#include <QString>
#include <string>
#include <vector>

#include "app/commands.h"

// A recording as the lists of recordings offer it: the Watch menu's last
// game and the table's entries, and the games of the Games view. What the
// player can ask of a recording, and its mark, are made here alone, so that
// every list offers the same.

// One thing the player can ask of it, in the words its list shows.
struct RecordingOffer {
    QString text;
    Asked asked;
};

struct RecordingEntry {
    QString text;  // the recording as its list names it
    Asked asked;   // what choosing it at once asks: watching it
    // Watching it, its code to the clipboard, its animated picture to a file.
    std::vector<RecordingOffer> offers;
};

// The entry of the recording at `path`, named `text` in its list.
RecordingEntry RecordingEntryOf(const std::string& path, const QString& text);

// Whether the recording at `path` plays as recorded, checked by playing it
// through (a few milliseconds a game): "✓", or "✗" and why not ("✗ goes
// astray at line 74", "✗ line 3: not a line of a recording: …").
QString RecordingMark(const std::string& path);
