// libFuzzer target for the recordings' codes: any bytes, as a code and as a
// recording made into a code, are read back or refused with a reason;
// nothing crashes, nothing hangs, and a code read back is the very code of
// what it holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "records/recordings/share_code.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string text, why;
    // The bytes as a code, and after the prefix.
    for (const std::string& code : {bytes, std::string(ShareCodePrefix) + bytes}) {
        if (ReadShareCode(code, text, why)) {
            if (ShareCode(text) != code) std::abort();
        } else if (why.empty() || !text.empty()) {
            std::abort();  // a refusal always says why, and gives nothing
        }
    }
    // The bytes as a recording: its code gives it back whole, and with a
    // character changed it is refused.
    std::string code = ShareCode(bytes);
    if (!ReadShareCode(code, text, why) || text != bytes) std::abort();
    if (code.size() > ShareCodePrefix.size()) {
        char& changed =
            code[ShareCodePrefix.size() + size % (code.size() - ShareCodePrefix.size())];
        changed = changed == 'A' ? 'B' : 'A';
        if (ReadShareCode(code, text, why)) std::abort();
    }
    return 0;
}
