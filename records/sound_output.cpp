#include "records/sound_output.h"

#include <SDL.h>

#include <string>

namespace {

void Feed(void* mix, Uint8* stream, int bytes) {
    static_cast<WaveMix*>(mix)->Render(reinterpret_cast<int16_t*>(stream),
                                       static_cast<size_t>(bytes) / sizeof(int16_t));
}

[[noreturn]] void Fail() {
    throw EWaveMixError(std::string("Cannot open the sound output: ") + SDL_GetError() +
                        "\nTo play without sound, start the game with SDL_AUDIODRIVER=dummy.");
}

}  // namespace

SoundOutput::SoundOutput(WaveMix& mix) : mix_(mix) {
    // The game is a Qt program: SDL must leave SIGINT and SIGTERM alone, or they would not end it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) Fail();
}

SoundOutput::~SoundOutput() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundOutput::Start() {
    if (device_ != 0) return;
    SDL_AudioSpec want{};
    want.freq = WaveMix::SampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = BufferSamples;
    want.callback = Feed;
    want.userdata = &mix_;
    // No changes allowed: SDL converts to whatever the device really plays.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) Fail();
    SDL_PauseAudioDevice(device_, 0);
}
