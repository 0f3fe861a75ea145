#pragma once

#include <QString>

#include "game/recording_refusal.h"

// Why a recording cannot be played, in the game's language:
// "line 167: not a line of a recording: bogus 1", "larger than 4 MiB".
QString RefusalWords(const RecordingRefusal& refusal);
