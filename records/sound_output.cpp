#include "records/sound_output.h"

#include <cstdlib>
#include <string>

#include "records/sound_pulse.h"
#include "records/sound_sdl.h"

std::unique_ptr<SoundOutput> OpenSoundOutput(WaveMix& mix) {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (!driver || !*driver) {
        std::string why;
        if (auto pulse = OpenPulseOutput(mix, why)) return pulse;
    }
    return OpenSdlOutput(mix);
}
