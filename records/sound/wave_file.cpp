#include "records/sound/wave_file.h"

#include <cmath>
#include <string>

#include "records/sound/wavemix.h"

namespace {

uint32_t Read32(std::span<const uint8_t> b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

uint16_t Read16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

bool IsTag(std::span<const uint8_t> b, size_t at, const char* tag) {
    for (int i = 0; i < 4; ++i)
        if (b[at + i] != static_cast<uint8_t>(tag[i])) return false;
    return true;
}

[[noreturn]] void Fail(const std::string& why) {
    throw EWaveMixError("Cannot open the wave: " + why);
}

struct Format {
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t bits = 0;
    uint16_t blockAlign = 0;
};

Format ReadFormat(std::span<const uint8_t> chunk) {
    if (chunk.size() < 16) Fail("its format chunk is too short.");
    const uint16_t tag = Read16(chunk, 0);
    Format f{Read16(chunk, 2), Read32(chunk, 4), Read16(chunk, 14), Read16(chunk, 12)};
    if (tag != 1)
        Fail("it is not PCM (format " + std::to_string(tag) + "); only PCM waves can be played.");
    if (f.bits != 8 && f.bits != 16)
        Fail("it has " + std::to_string(f.bits) +
             " bits a sample; only 8 or 16 bits can be played.");
    if (f.channels == 0 || f.rate == 0) Fail("its format gives no channels or no sample rate.");
    if (f.blockAlign != f.channels * f.bits / 8) Fail("its block size does not fit its format.");
    return f;
}

// One sample of each frame, the channels averaged, as 16 bits.
std::vector<int16_t> ToMono16(std::span<const uint8_t> data, const Format& f) {
    const size_t frames = data.size() / f.blockAlign;
    std::vector<int16_t> out(frames);
    for (size_t i = 0; i < frames; ++i) {
        int32_t sum = 0;
        for (int c = 0; c < f.channels; ++c) {
            const size_t at = i * f.blockAlign + c * f.bits / 8;
            sum += f.bits == 8 ? (data[at] - 128) * 256 : static_cast<int16_t>(Read16(data, at));
        }
        out[i] = static_cast<int16_t>(sum / f.channels);
    }
    return out;
}

std::vector<int16_t> Resample(const std::vector<int16_t>& in, uint32_t from, int to) {
    if (from == static_cast<uint32_t>(to) || in.empty()) return in;
    const auto count =
        static_cast<size_t>(std::llround(static_cast<double>(in.size()) * to / from));
    std::vector<int16_t> out(count);
    for (size_t i = 0; i < count; ++i) {
        const double pos = static_cast<double>(i) * from / to;
        const auto k = static_cast<size_t>(pos);
        const double next = k + 1 < in.size() ? in[k + 1] : in[in.size() - 1];
        const double here = k < in.size() ? in[k] : in[in.size() - 1];
        out[i] = static_cast<int16_t>(std::lround(here + (next - here) * (pos - k)));
    }
    return out;
}

}  // namespace

std::vector<int16_t> DecodeWave(std::span<const uint8_t> file, int rate) {
    if (file.size() < 12 || !IsTag(file, 0, "RIFF") || !IsTag(file, 8, "WAVE"))
        Fail("it is not a RIFF WAVE file.");
    Format format;
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= file.size();) {
        const uint32_t size = Read32(file, at + 4);
        if (size > file.size() - at - 8) Fail("the file is cut short.");
        const auto chunk = file.subspan(at + 8, size);
        if (IsTag(file, at, "fmt ")) {
            format = ReadFormat(chunk);
            haveFormat = true;
        } else if (IsTag(file, at, "data")) {
            if (!haveFormat) Fail("its data comes before its format.");
            return Resample(ToMono16(chunk, format), format.rate, rate);
        }
        at += 8 + size + (size & 1);
    }
    Fail(haveFormat ? "it has no data chunk." : "it has no format chunk.");
}
