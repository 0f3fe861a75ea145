#pragma once

#include <QString>
#include <functional>
#include <string>

#include "records/sound/cues.h"
#include "records/sound/wavemix.h"

// Opens one of the program's own waves, ":/waves/NAME.wav", in the mixer.
// Raises EWaveMixError when it is missing or cannot be read.
WaveHandle OpenWaveResource(WaveMix& mix, const QString& name);

// Opens the four waves of the cues in their order: "XS" as SoundLandA, "XS"
// again as SoundLandB, "XD" as SoundClear, "XR" as SoundRise. A wave that
// cannot be opened is told to `failed`, with the mixer's message, and its
// cue stays silent.
CueWaves OpenCueWaves(WaveMix& mix, const std::function<void(const std::string&)>& failed);

// Frees them in the reverse order of their opening, and clears the handles.
void FreeCueWaves(WaveMix& mix, CueWaves& waves);
