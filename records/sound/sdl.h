#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "records/sound/output.h"

struct SdlApi;

// What SDL's thread renders: the mixer, until the feed lets it go; silence after.
class SdlFeed {
  public:
    explicit SdlFeed(WaveMix& mix) : mix_(mix) {}
    WaveMix& mix() { return mix_; }
    // Renders, and tells whether all that was rendered is silence.
    bool Render(int16_t* out, size_t count);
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
//
// SDL's thread wakes for every buffer, even paused, and whatever its driver:
// once the mixer has been silent for a second, or at once when the sound is
// switched off, the device is closed, and SDL's thread ends with it; the next
// play opens it again. Both are done by a thread of the output's own, which
// sleeps until there is something to do.
class SdlOutput final : public SoundOutput {
  public:
    // Silence for this long closes the device.
    static constexpr size_t CloseAfterSamples = WaveMix::SampleRate;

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

    // From here on the device is closed while all is silent or the sound is
    // off, and opened again at the next play.
    void FollowOnOff();
    // Whether the device is open now.
    bool Open();

  private:
    static void Feed(void* self, uint8_t* stream, int bytes);
    // Opens the device; false, with SDL's reason in `why`, where it cannot.
    bool OpenDevice(std::string& why);
    void CloseDevice();
    // The keeper's work: the device closed or opened as the mixer needs.
    void Keep();
    bool ShouldChange();

    const SdlApi& sdl_;
    std::shared_ptr<SdlFeed> feed_;
    std::mutex mutex_;
    std::condition_variable changed_;
    uint32_t device_ = 0;       // 0 while closed
    size_t silentSamples_ = 0;  // rendered on end, all silence
    bool stopping_ = false;
    std::thread keeper_;
};
