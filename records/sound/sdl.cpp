#include "records/sound/sdl.h"

#include <SDL.h>

#include <algorithm>
#include <mutex>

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

void Feed(void* feed, Uint8* stream, int bytes) {
    static_cast<SdlFeed*>(feed)->Render(reinterpret_cast<int16_t*>(stream),
                                        static_cast<size_t>(bytes) / sizeof(int16_t));
}

}  // namespace

std::unique_lock<std::recursive_mutex> SdlOutput::TakeTurn() {
    return std::unique_lock(SdlTurn());
}

void SdlFeed::Render(int16_t* out, size_t count) {
    std::lock_guard lock(mutex_);
    if (rendering_)
        mix_.Render(out, count);
    else
        std::fill(out, out + count, 0);
}

void SdlFeed::LetGo() {
    std::lock_guard lock(mutex_);
    rendering_ = false;
}

SdlOutput::SdlOutput(std::shared_ptr<SdlFeed> feed)
    : sdl_(LoadSdlOrFail()), feed_(std::move(feed)) {
    const auto turn = TakeTurn();
    if (sdl_.InitSubSystem(SDL_INIT_AUDIO) != 0) Fail(sdl_.GetError());
    SDL_AudioSpec want{};
    want.freq = WaveMix::SampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = BufferSamples;
    want.callback = Feed;
    want.userdata = feed_.get();
    // No changes allowed: SDL converts to whatever the device really plays.
    device_ = sdl_.OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        const std::string why = sdl_.GetError();
        sdl_.QuitSubSystem(SDL_INIT_AUDIO);
        Fail(why);
    }
    sdl_.PauseAudioDevice(device_, 0);  // from its first buffer on
}

void SdlOutput::ThreadEnds() {
    std::string why;
    if (const SdlApi* sdl = LoadSdl(why)) sdl->TLSCleanup();  // without SDL, nothing to let go
}

SdlOutput::~SdlOutput() {
    if (following_) feed_->mix().SetListener(nullptr);
    const auto turn = TakeTurn();
    sdl_.CloseAudioDevice(device_);
    sdl_.QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlOutput::FollowOnOff() {
    following_ = true;
    // At once, then after every play and every switch on or off.
    WaveMix& mix = feed_->mix();
    mix.SetListener([this, &mix] {
        const bool off = !mix.On();
        if (off != paused_) sdl_.PauseAudioDevice(device_, off);
        paused_ = off;
    });
}
