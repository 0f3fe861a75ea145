#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "records/sound/wavemix.h"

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

// The game's sound output: the one the environment asks for, opened on a
// thread of its own, so that neither opening it nor anything after ever
// waits on a sound server on the thread that asked for it.
// - SDL_AUDIODRIVER set: SDL with that driver ("dummy" plays nothing,
//   "disk" writes the sound to SDL_DISKAUDIOFILE);
// - otherwise the PulseAudio server (PipeWire serves it too), stopped while
//   all is silent, connected again at the next cue whenever it goes away.
//   Where no server is there at all when the game starts, SDL with its own
//   choice. A server that is there but does not answer is waited for,
//   silently, never given up for SDL.
class SoundDevice {
  public:
    // `noOutput` is called at most once, on a thread of the device's own,
    // when no output at all can be opened; NoOutputReason() then says why.
    SoundDevice(WaveMix& mix, std::function<void()> noOutput);
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    std::string NoOutputReason();

  private:
    struct Opening;
    std::shared_ptr<Opening> opening_;  // shared with the thread
    std::thread thread_;
};
