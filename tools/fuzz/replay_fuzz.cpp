// libFuzzer target for recordings: any bytes are looked over and played
// within bounds, or refused with a line, and sought in; nothing crashes,
// nothing hangs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ScenarioHost host(nullptr);
    Replay replay(host);
    std::string error;
    if (!replay.Load(text, error)) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    if (!replay.Play(error) && error.empty()) std::abort();
    replay.Result();
    // Back to the middle: the game played again from its start.
    RecordingRefusal refusal;
    if (!replay.Seek(replay.MomentCount() / 2, refusal) && RefusalText(refusal).empty())
        std::abort();
    return 0;
}
