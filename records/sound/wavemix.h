#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <vector>

// Every failure of the mixer: a wave it cannot read, a channel that is not
// open, a handle it does not know, an output device it cannot hold.
class EWaveMixError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A wave in the mixer's own format, mono 16-bit at WaveMix::SampleRate.
struct WaveData {
    std::vector<int16_t> samples;
};

// An opened wave; valid until it is freed.
using WaveHandle = WaveData*;

// The sound mixer: eight channels, each with a queue of waves, mixed into
// one mono output stream.
//
// The mixer works on a timeline counted in output samples. The output
// position is the next sample to leave the mixer; the output is mixed
// ahead of it by a fixed amount (half a second by default), so a wave
// that is dropped from its queue keeps sounding as far as it has been
// mixed, unless the output is mixed again. On one channel the queued
// waves follow each other; a wave stays queued until it has been heard
// to its end.
//
// The sound can be switched off: everything queued and mixed ahead falls
// silent at once, and a play given while it is off is dropped, so switching
// on again brings back nothing of what was given meanwhile.
//
// All operations may be called from any thread: the game calls play,
// flush and free while the output device's thread calls Render.
class WaveMix {
  public:
    static constexpr int SampleRate = 22050;
    static constexpr int ChannelCount = 8;
    static constexpr int64_t DefaultAhead = SampleRate / 2;

    // Play options, as bits.
    static constexpr unsigned ClearQueue = 1;   // empty the channel's queue first
    static constexpr unsigned StartAtOnce = 4;  // start now: mix the output ahead again

    // channels: bit n opens channel n. ahead: how far ahead the output is mixed, in samples.
    explicit WaveMix(unsigned channels = 15, int64_t ahead = DefaultAhead);
    WaveMix(const WaveMix&) = delete;
    WaveMix& operator=(const WaveMix&) = delete;

    // Reads a RIFF WAVE file of 8- or 16-bit PCM and converts it to the
    // mixer's format. Each call gives a new handle with its own copy.
    WaveHandle OpenWave(std::span<const uint8_t> file);
    // Queues the wave on the channel, to sound once.
    void Play(int channel, WaveHandle wave, unsigned options);
    // Empties the channel's queue without mixing the output again.
    void FlushChannel(int channel);
    // Removes every queued play of the wave from all channels and releases it.
    void FreeWave(WaveHandle wave);

    // Hands the next count output samples to the device.
    void Render(int16_t* out, size_t count);

    // Switches the sound on or off; off, it falls silent at once and drops
    // every play until it is switched on again.
    void SetOn(bool on);
    bool On() const;
    // Everything queued and mixed ahead falls silent at once, as when the
    // sound is switched off, but plays are taken again right away: what was
    // given while the output could not play it is not heard late.
    void Drop();

    // True while nothing is queued and nothing audible is mixed ahead: the
    // output could stop here and no sound would be cut.
    bool Silent();
    // Called after every play that was queued and after every switch on or
    // off, outside the mixer's lock, so that an output that stopped while all
    // was silent starts again, or stops when the sound is off. A new listener
    // is called once at once, so that it starts from the mixer's present
    // state. Once SetListener returns, the listener it replaced is no longer
    // running and is not called again.
    void SetListener(std::function<void()> listener);

  private:
    struct QueuedWave {
        const WaveData* wave;
        int64_t start;
        int64_t end() const { return start + static_cast<int64_t>(wave->samples.size()); }
    };

    std::deque<QueuedWave>& Queue(int channel);
    void Enqueue(int channel, WaveHandle wave, unsigned options);
    int64_t MixedEnd() const { return position_ + static_cast<int64_t>(mixed_.size()); }
    void MixUpTo(int64_t end);
    void Remix();
    void DropLocked();
    void Notify();
    // Returns the end of what it mixed from a wave, 0 if nothing.
    int64_t MixInto(int64_t from, int64_t to, int32_t* out) const;

    mutable std::mutex mutex_;
    const unsigned channels_;
    const int64_t ahead_;
    std::vector<std::unique_ptr<WaveData>> waves_;
    std::array<std::deque<QueuedWave>, ChannelCount> queues_;
    int64_t position_ = 0;       // the next sample to leave the mixer
    std::deque<int32_t> mixed_;  // the output mixed ahead, from position_ on
    int64_t audibleEnd_ = 0;     // mixed_ holds nothing but silence from here on
    bool on_ = true;
    // Held while the listener runs, so that replacing it waits for a call in flight.
    std::mutex listenerMutex_;
    std::function<void()> listener_;
};
