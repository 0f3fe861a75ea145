#include "records/sound_sdl.h"

#include <SDL.h>

#include "records/shared_library.h"

namespace {

#define WISPET_SDL_FUNCTIONS(X) \
    X(SetHint)                  \
    X(GetError)                 \
    X(InitSubSystem)            \
    X(QuitSubSystem)            \
    X(OpenAudioDevice)          \
    X(PauseAudioDevice)         \
    X(CloseAudioDevice)

// The few functions of SDL the output calls.
struct SdlApi {
#define WISPET_FIELD(name) decltype(&SDL_##name) name = nullptr;
    WISPET_SDL_FUNCTIONS(WISPET_FIELD)
#undef WISPET_FIELD
};

[[noreturn]] void Fail(const std::string& why) {
    throw EWaveMixError("Cannot open the sound output: " + why +
                        "\nTo play without sound, start the game with SDL_AUDIODRIVER=dummy.");
}

// Loaded once, on the first call.
const SdlApi& LoadSdl() {
    static SdlApi api;
    static std::string failure = [] {
        SharedLibrary library("libSDL2-2.0.so.0");
        bool all = true;
#define WISPET_RESOLVE(name) all = library.Resolve("SDL_" #name, api.name) && all;
        WISPET_SDL_FUNCTIONS(WISPET_RESOLVE)
#undef WISPET_RESOLVE
        return all ? std::string() : library.error();
    }();
    if (!failure.empty()) Fail(failure);
    return api;
}

#undef WISPET_SDL_FUNCTIONS

void Feed(void* mix, Uint8* stream, int bytes) {
    static_cast<WaveMix*>(mix)->Render(reinterpret_cast<int16_t*>(stream),
                                       static_cast<size_t>(bytes) / sizeof(int16_t));
}

class SdlOutput final : public SoundOutput {
  public:
    SdlOutput(const SdlApi& sdl, WaveMix& mix) : sdl_(sdl) {
        // The game is a Qt program: SDL must leave SIGINT and SIGTERM alone, or they would not end
        // it.
        sdl_.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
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
    return std::make_unique<SdlOutput>(LoadSdl(), mix);
}
