#pragma once

#include <SDL.h>

#include <mutex>
#include <string>

class SharedLibrary;

// The functions of SDL2 the game calls: the sound fallback's audio device
// and the game controllers.
#define WISPET_SDL_FUNCTIONS(X)  \
    X(SetHint)                   \
    X(GetError)                  \
    X(InitSubSystem)             \
    X(QuitSubSystem)             \
    X(OpenAudioDevice)           \
    X(PauseAudioDevice)          \
    X(CloseAudioDevice)          \
    X(PumpEvents)                \
    X(PeepEvents)                \
    X(GameControllerOpen)        \
    X(GameControllerClose)       \
    X(GameControllerGetJoystick) \
    X(GameControllerPath)        \
    X(GameControllerGetVendor)   \
    X(GameControllerGetProduct)  \
    X(JoystickInstanceID)        \
    X(TLSCleanup)

struct SdlApi {
#define WISPET_FIELD(name) decltype(&SDL_##name) name = nullptr;
    WISPET_SDL_FUNCTIONS(WISPET_FIELD)
#undef WISPET_FIELD
};

// SDL2, loaded from the system on the first call and kept until the program
// ends; null when the machine has no SDL2 that serves, with the reason in
// `why`. SDL is told to leave SIGINT and SIGTERM alone before any of its
// parts starts: the game ends by them itself.
const SdlApi* LoadSdl(std::string& why);

// SDL's parts (the audio device, the controllers) are started and stopped by
// one thread at a time: the sound output opens its device on a thread of its
// own while the window's thread starts the controllers.
std::recursive_mutex& SdlTurn();

// The library itself, for functions the game does not call (a test's
// virtual controllers); null when LoadSdl has failed or not run.
SharedLibrary* LoadedSdlLibrary();
