#pragma once

#include <QString>
#include <string>

// The command line's recordings: N, the place of an entry in the table as
// shown (1 the top), or the path of a recording file.

// The text of that recording and the file it is in; false with `why`, in
// one line in the game's language that names the file (and the line) where
// it could not be read.
bool FindRecording(const QString& which, std::string& text, std::string& why);

// --check-replay: plays it without a window and prints one line, the name,
// the recorded score and the score reached. 0 when it reaches the recorded
// score and well passing every check, 1 when not, 2 when there is no such
// recording or it cannot be read.
int CheckReplay(const QString& which);

// --export-replay: writes entry N's recording to `file`. 0 once written, 2 when not.
int ExportReplay(const QString& which, const QString& file);
