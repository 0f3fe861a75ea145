#pragma once

#include <SDL_audio.h>

#include "records/wavemix.h"

// The sound output: feeds the output device from the mixer on the
// device's own thread, so sound goes on while the game thread blocks.
// The sound system is set up at once; the device is opened and starts to
// play from Start on, so that its first buffer holds what was played
// before. Both raise EWaveMixError when there is no output device.
class SoundOutput {
  public:
    static constexpr int BufferSamples = 512;

    explicit SoundOutput(WaveMix& mix);
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    void Start();

  private:
    WaveMix& mix_;
    SDL_AudioDeviceID device_ = 0;
};
