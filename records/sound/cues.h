#pragma once

#include "game/host.h"
#include "records/sound/wavemix.h"

// The four waves the cues play. A cue whose wave is missing is silent.
struct CueWaves {
    WaveHandle SoundLandA = nullptr;  // "XS"
    WaveHandle SoundLandB = nullptr;  // "XS", a second copy
    WaveHandle SoundClear = nullptr;  // "XD"
    WaveHandle SoundRise = nullptr;   // "XR"
};

// Gives one cue through the mixer.
//   start:   channel 2, the rise sound, clearing the queue, at once
//   landing: channel 0 or 1, flush, then the landing sound at once, cutting
//            the one before it
//   clear:   channel 2, the clear sound at once, then flush: the sound is
//            mixed ahead in full, so it is heard to its end, and nothing stays
//            queued for the next clear
//   rise:    channel 3, at once, or right behind a rise still sounding
void GiveCue(WaveMix& mix, const CueWaves& waves, Cue cue);
