#include "records/sound/sdl.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "records/libraries/sdl_library.h"

namespace {

[[noreturn]] void Fail(const std::string& why) {
    throw EWaveMixError("Cannot open the sound output: " + why +
                        "\nTo play without sound, start the game with SDL_AUDIODRIVER=dummy.");
}

const SdlApi& LoadSdlOrFail() {
    std::string why;
    const SdlApi* api = LoadSdl(why);
    if (!api) Fail(why);
    return *api;
}

}  // namespace

std::unique_lock<std::recursive_mutex> SdlOutput::TakeTurn() {
    return std::unique_lock(SdlTurn());
}

bool SdlFeed::Render(int16_t* out, size_t count) {
    std::lock_guard lock(mutex_);
    if (!rendering_) {
        std::fill(out, out + count, 0);
        return true;
    }
    mix_.Render(out, count);
    return mix_.Silent();
}

void SdlFeed::LetGo() {
    std::lock_guard lock(mutex_);
    rendering_ = false;
}

SdlOutput::SdlOutput(std::shared_ptr<SdlFeed> feed)
    : sdl_(LoadSdlOrFail()), feed_(std::move(feed)) {
    std::string why;
    if (!OpenDevice(why)) Fail(why);
}

void SdlOutput::Feed(void* self, uint8_t* stream, int bytes) {
    auto* output = static_cast<SdlOutput*>(self);
    const size_t count = static_cast<size_t>(bytes) / sizeof(int16_t);
    const bool silent = output->feed_->Render(reinterpret_cast<int16_t*>(stream), count);
    std::lock_guard lock(output->mutex_);
    output->silentSamples_ = silent ? output->silentSamples_ + count : 0;
    if (output->silentSamples_ >= CloseAfterSamples) output->changed_.notify_all();
}

bool SdlOutput::OpenDevice(std::string& why) {
    const auto turn = TakeTurn();
    if (sdl_.InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = sdl_.GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = WaveMix::SampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = BufferSamples;
    want.callback = Feed;
    want.userdata = this;
    silentSamples_ = 0;
    // No changes allowed: SDL converts to whatever the device really plays.
    const SDL_AudioDeviceID device = sdl_.OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0) {
        why = sdl_.GetError();
        sdl_.QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    sdl_.PauseAudioDevice(device, 0);  // from its first buffer on
    std::lock_guard lock(mutex_);
    device_ = device;
    return true;
}

void SdlOutput::CloseDevice() {
    uint32_t device;
    {
        std::lock_guard lock(mutex_);
        device = std::exchange(device_, 0);
    }
    if (device == 0) return;
    const auto turn = TakeTurn();
    sdl_.CloseAudioDevice(device);  // waits for SDL's thread to end
    sdl_.QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlOutput::ThreadEnds() {
    std::string why;
    if (const SdlApi* sdl = LoadSdl(why)) sdl->TLSCleanup();  // without SDL, nothing to let go
}

SdlOutput::~SdlOutput() {
    if (keeper_.joinable()) {
        feed_->mix().SetListener(nullptr);
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        keeper_.join();
    }
    CloseDevice();
}

void SdlOutput::FollowOnOff() {
    if (keeper_.joinable()) return;
    keeper_ = std::thread([this] { Keep(); });
    // At once, then after every play and every switch on or off.
    feed_->mix().SetListener([this] {
        std::lock_guard lock(mutex_);
        changed_.notify_all();
    });
}

bool SdlOutput::Open() {
    std::lock_guard lock(mutex_);
    return device_ != 0;
}

bool SdlOutput::ShouldChange() {
    WaveMix& mix = feed_->mix();
    if (device_ != 0) return silentSamples_ >= CloseAfterSamples || !mix.On();
    return mix.On() && !mix.Silent();
}

void SdlOutput::Keep() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || ShouldChange(); });
        if (stopping_) break;
        const bool open = device_ != 0;
        lock.unlock();
        if (open) {
            CloseDevice();
        } else {
            // A device that cannot be opened now (the server gone) is tried
            // again at the next play.
            std::string why;
            if (!OpenDevice(why)) feed_->mix().Drop();
        }
        lock.lock();
    }
    lock.unlock();
    ThreadEnds();
}
