#include "records/libraries/sdl_library.h"

#include "records/libraries/shared_library.h"

namespace {

struct LoadedSdl {
    LoadedSdl() {
        bool all = true;
#define WISPET_RESOLVE(name) all = library.Resolve("SDL_" #name, api.name) && all;
        WISPET_SDL_FUNCTIONS(WISPET_RESOLVE)
#undef WISPET_RESOLVE
        if (!all) {
            failure = library.error();
            return;
        }
        api.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }

    SharedLibrary library{"libSDL2-2.0.so.0"};
    SdlApi api;
    std::string failure;
};

LoadedSdl& Loaded() {
    static LoadedSdl loaded;
    return loaded;
}

}  // namespace

const SdlApi* LoadSdl(std::string& why) {
    LoadedSdl& loaded = Loaded();
    if (!loaded.failure.empty()) {
        why = loaded.failure;
        return nullptr;
    }
    return &loaded.api;
}

std::recursive_mutex& SdlTurn() {
    static std::recursive_mutex turn;
    return turn;
}

SharedLibrary* LoadedSdlLibrary() {
    std::string why;
    return LoadSdl(why) ? &Loaded().library : nullptr;
}
