#pragma once

#include <QString>
#include <optional>
#include <string>

#include "game/replay.h"

// The command line's recordings: N, the place of an entry in the table as
// shown (1 the top); "last", the last game kept in the history; a code of a
// recording ("wispet:..."); or the path of a recording file (a file named
// "last" or "3" is given as "./last").
inline const QString LastGameWord = QStringLiteral("last");

// The path of that recording, for all but a code; nothing, with `why` in
// one line, when the table or the history holds none.
std::optional<std::string> RecordingPathNamed(const QString& which, std::string& why);

// The text of that recording; false with `why`, in one line in the game's
// language that names the file (and the line) where it could not be read.
bool FindRecording(const QString& which, std::string& text, std::string& why);
// How the messages name that recording: as given, a code cut short.
QString RecordingShownAs(const QString& which);

// --check-replay: plays it without a window and prints one line, the name,
// the recorded score and the score reached. 0 when it reaches the recorded
// score and well passing every check, 1 when not, 2 when there is no such
// recording or it cannot be read.
int CheckReplay(const QString& which);

// How a recording played, as --check-replay says it: "as recorded", "goes
// astray at line 40", "the game does not end", or "the score or the well
// at the end differs".
QString OutcomeWords(const Replay::Outcome& outcome, int32_t recordedScore);

// --export-replay: writes that recording to `file`; a file there that is no
// recording, or a folder that does not exist, is refused. 0 once written, 2
// when not.
int ExportReplay(const QString& which, const QString& file);

// --share-code: prints the recording's code, one line. 0 once printed, 2 when
// there is no such recording or it cannot be read.
int PrintShareCode(const QString& which);
