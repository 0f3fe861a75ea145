#pragma once

#include <functional>
#include <memory>
#include <string>

#include "records/sound/output.h"

// How the first connection to the PulseAudio server went.
enum class PulseStart {
    Playing,   // the stream is ready
    NoServer,  // no server is there, or it refused the connection: the output gives up
    NoAnswer,  // a server is there but did not answer in time: the output goes on silent
};

// Plays the mixer through a stream of the PulseAudio server, the library
// loaded on first use. Nothing of it ever waits for the server on the
// caller's thread: the connection is made, and made again, on pulse's own
// thread, and a cue only wakes that thread.
//
// The stream is corked once the mixer has been silent for a second, or at
// once when the sound is switched off, so no thread wakes for sound while
// nothing sounds; the next play uncorks it, its stale buffer dropped first so
// the cue is heard at once. When the server goes away the output falls
// silent, and the next cue connects again. Sound that waited more than a
// second for a server that did not take it is dropped, never heard late.
//
// `started` is told, once and on pulse's thread, how the first connection
// went. Gives nullptr, and the reason in `error`, when the library is missing.
std::unique_ptr<SoundOutput> OpenPulseOutput(
    WaveMix& mix, std::string& error,
    std::function<void(PulseStart, const std::string& why)> started = nullptr);
