#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "records/sound/output.h"

struct SdlApi;

// What SDL's thread renders: the mixer, until the feed lets it go; silence after.
class SdlFeed {
  public:
    explicit SdlFeed(WaveMix& mix) : mix_(mix) {}
    WaveMix& mix() { return mix_; }
    void Render(int16_t* out, size_t count);
    // Once it returns, the mixer is no longer rendered: it may go.
    void LetGo();

  private:
    WaveMix& mix_;
    std::mutex mutex_;
    bool rendering_ = true;
};

// Plays the mixer through an SDL audio device, the library loaded on first
// use; the device is fed on SDL's own thread. Opening it may wait on a sound
// server (SDL's own PulseAudio driver does), so the game opens it on a thread
// of its own.
class SdlOutput final : public SoundOutput {
  public:
    // Opens the device, playing from the feed at once. Raises EWaveMixError
    // with SDL's reason when no device can be opened.
    explicit SdlOutput(std::shared_ptr<SdlFeed> feed);
    ~SdlOutput() override;

    // SDL's devices are opened and closed by one thread at a time; held
    // across an opening and the closing of what was opened for a game that
    // has gone meanwhile, it closes that before another game opens its own.
    static std::unique_lock<std::recursive_mutex> TakeTurn();

    // SDL keeps some state of its own for every thread that calls it, and
    // lets it go by itself only for threads it started: a thread of the
    // game's that opened or closed a device says so before it ends.
    static void ThreadEnds();

    // From here on the device pauses while the sound is off.
    void FollowOnOff();

  private:
    const SdlApi& sdl_;
    std::shared_ptr<SdlFeed> feed_;
    uint32_t device_ = 0;
    bool following_ = false;
    bool paused_ = false;
};
