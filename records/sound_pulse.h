#pragma once

#include <memory>
#include <string>

#include "records/sound_output.h"

// Plays the mixer through a stream of the PulseAudio server, the library
// loaded on first use. The stream is corked once the mixer has been silent
// for a second, so no thread wakes for sound while nothing sounds; the next
// play uncorks it, its stale buffer dropped first so the cue is heard at once.
// Gives nullptr, and the reason in `error`, when the library or a server is
// missing.
std::unique_ptr<SoundOutput> OpenPulseOutput(WaveMix& mix, std::string& error);
