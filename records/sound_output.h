#pragma once

#include <memory>

#include "records/wavemix.h"

// Where the mixer's output goes. An output pulls from the mixer on a thread
// of its own, so sound goes on while the game thread blocks, and starts with
// whatever was played before it was opened.
class SoundOutput {
  public:
    // The output's buffer, and the block the mixer is rendered in.
    static constexpr int BufferSamples = 512;

    SoundOutput() = default;
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;
    virtual ~SoundOutput() = default;
};

// Opens the output the environment asks for, playing from `mix` at once:
// - SDL_AUDIODRIVER set: SDL with that driver ("dummy" plays nothing,
//   "disk" writes the sound to SDL_DISKAUDIOFILE);
// - otherwise the PulseAudio server (PipeWire serves it too), stopped while
//   all is silent; where no server answers, SDL with its own choice.
// Raises EWaveMixError when no output can be opened.
std::unique_ptr<SoundOutput> OpenSoundOutput(WaveMix& mix);
