#include "records/sound_sdl.h"

#include <SDL.h>

#include "records/sdl_library.h"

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

void Feed(void* mix, Uint8* stream, int bytes) {
    static_cast<WaveMix*>(mix)->Render(reinterpret_cast<int16_t*>(stream),
                                       static_cast<size_t>(bytes) / sizeof(int16_t));
}

class SdlOutput final : public SoundOutput {
  public:
    SdlOutput(const SdlApi& sdl, WaveMix& mix) : sdl_(sdl) {
        if (sdl_.InitSubSystem(SDL_INIT_AUDIO) != 0) Fail(sdl_.GetError());
        SDL_AudioSpec want{};
        want.freq = WaveMix::SampleRate;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = BufferSamples;
        want.callback = Feed;
        want.userdata = &mix;
        // No changes allowed: SDL converts to whatever the device really plays.
        device_ = sdl_.OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (device_ == 0) {
            const std::string why = sdl_.GetError();
            sdl_.QuitSubSystem(SDL_INIT_AUDIO);
            Fail(why);
        }
        sdl_.PauseAudioDevice(device_, 0);
    }

    ~SdlOutput() override {
        sdl_.CloseAudioDevice(device_);
        sdl_.QuitSubSystem(SDL_INIT_AUDIO);
    }

  private:
    const SdlApi& sdl_;
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace

std::unique_ptr<SoundOutput> OpenSdlOutput(WaveMix& mix) {
    return std::make_unique<SdlOutput>(LoadSdlOrFail(), mix);
}
