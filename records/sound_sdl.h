#pragma once

#include <memory>

#include "records/sound_output.h"

// Plays the mixer through an SDL audio device, the library loaded on first
// use; the device stays open and is fed on SDL's own thread. Raises
// EWaveMixError with SDL's reason when no device can be opened.
std::unique_ptr<SoundOutput> OpenSdlOutput(WaveMix& mix);
