#include "records/sound/wavemix.h"

#include <algorithm>
#include <string>

#include "records/sound/wave_file.h"

WaveMix::WaveMix(unsigned channels, int64_t ahead)
    : channels_(channels & ((1u << ChannelCount) - 1)), ahead_(ahead), mixed_(ahead, 0) {}

WaveHandle WaveMix::OpenWave(std::span<const uint8_t> file) {
    auto wave = std::make_unique<WaveData>(WaveData{DecodeWave(file, SampleRate)});
    std::lock_guard lock(mutex_);
    return waves_.emplace_back(std::move(wave)).get();
}

std::deque<WaveMix::QueuedWave>& WaveMix::Queue(int channel) {
    if (channel < 0 || channel >= ChannelCount || !(channels_ >> channel & 1))
        throw EWaveMixError("Channel " + std::to_string(channel) + " is not open.");
    return queues_[channel];
}

void WaveMix::Play(int channel, WaveHandle wave, unsigned options) {
    {
        std::lock_guard lock(mutex_);
        Enqueue(channel, wave, options);
        if (!on_) return;
    }
    Notify();
}

void WaveMix::Enqueue(int channel, WaveHandle wave, unsigned options) {
    auto& queue = Queue(channel);
    if (std::none_of(waves_.begin(), waves_.end(), [&](const auto& w) { return w.get() == wave; }))
        throw EWaveMixError("Play: the wave has not been opened or has been freed.");
    if (!on_) return;
    if (options & ClearQueue) queue.clear();
    if (options & StartAtOnce) {
        queue.push_back({wave, queue.empty() ? position_ : queue.back().end()});
        Remix();
    } else {
        // Behind what is queued and behind what has been mixed already.
        queue.push_back(
            {wave, std::max(queue.empty() ? position_ : queue.back().end(), MixedEnd())});
    }
}

bool WaveMix::Silent() {
    std::lock_guard lock(mutex_);
    return audibleEnd_ <= position_ &&
           std::all_of(queues_.begin(), queues_.end(), [](const auto& q) { return q.empty(); });
}

void WaveMix::SetOn(bool on) {
    {
        std::lock_guard lock(mutex_);
        on_ = on;
        if (!on) DropLocked();
    }
    Notify();
}

bool WaveMix::On() const {
    std::lock_guard lock(mutex_);
    return on_;
}

void WaveMix::Drop() {
    std::lock_guard lock(mutex_);
    DropLocked();
}

void WaveMix::DropLocked() {
    for (auto& queue : queues_) queue.clear();
    std::fill(mixed_.begin(), mixed_.end(), 0);
    audibleEnd_ = position_;
}

void WaveMix::SetListener(std::function<void()> listener) {
    std::lock_guard lock(listenerMutex_);
    listener_ = std::move(listener);
    if (listener_) listener_();
}

void WaveMix::Notify() {
    std::lock_guard lock(listenerMutex_);
    if (listener_) listener_();
}

void WaveMix::FlushChannel(int channel) {
    std::lock_guard lock(mutex_);
    Queue(channel).clear();
}

void WaveMix::FreeWave(WaveHandle wave) {
    std::lock_guard lock(mutex_);
    const auto found =
        std::find_if(waves_.begin(), waves_.end(), [&](const auto& w) { return w.get() == wave; });
    if (found == waves_.end()) throw EWaveMixError("Free: the wave has not been opened.");
    for (auto& queue : queues_)
        std::erase_if(queue, [&](const QueuedWave& q) { return q.wave == wave; });
    waves_.erase(found);
}

void WaveMix::Render(int16_t* out, size_t count) {
    std::lock_guard lock(mutex_);
    MixUpTo(position_ + static_cast<int64_t>(count));
    for (size_t i = 0; i < count; ++i) {
        out[i] = static_cast<int16_t>(std::clamp<int32_t>(mixed_.front(), INT16_MIN, INT16_MAX));
        mixed_.pop_front();
    }
    position_ += static_cast<int64_t>(count);
    // A wave heard to its end leaves its queue.
    for (auto& queue : queues_)
        while (!queue.empty() && queue.front().end() <= position_) queue.pop_front();
    MixUpTo(position_ + ahead_);
}

void WaveMix::MixUpTo(int64_t end) {
    const int64_t from = MixedEnd();
    if (end <= from) return;
    std::vector<int32_t> more(static_cast<size_t>(end - from), 0);
    audibleEnd_ = std::max(audibleEnd_, MixInto(from, end, more.data()));
    mixed_.insert(mixed_.end(), more.begin(), more.end());
}

void WaveMix::Remix() {
    std::vector<int32_t> again(mixed_.size(), 0);
    audibleEnd_ = MixInto(position_, MixedEnd(), again.data());
    std::copy(again.begin(), again.end(), mixed_.begin());
}

int64_t WaveMix::MixInto(int64_t from, int64_t to, int32_t* out) const {
    int64_t mixedEnd = 0;
    for (const auto& queue : queues_) {
        for (const QueuedWave& q : queue) {
            const int64_t begin = std::max(from, q.start);
            const int64_t end = std::min(to, q.end());
            if (begin >= end) continue;
            for (int64_t t = begin; t < end; ++t) out[t - from] += q.wave->samples[t - q.start];
            mixedEnd = std::max(mixedEnd, end);
        }
    }
    return mixedEnd;
}
