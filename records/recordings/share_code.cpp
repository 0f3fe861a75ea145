/*
 * Turns a recording into a single line of text and back: compressed with zlib, written in base64,
 * with a prefix in front. Reading undoes these steps in reverse, with a bound on the length before
 * decoding and another on the text while it expands. At the end the text is encoded again and must
 * give the very same code, so writer and reader depend on each other: a change to the compression
 * or the alphabet makes codes already given out unreadable.
 */
#include "records/recordings/share_code.h"

#include <zlib.h>

#include <array>
#include <cstdint>

#include "game/replay.h"

namespace {

constexpr std::string_view Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int NotInAlphabet = -1;

// The longest code whose stream is within the bound of a recording.
constexpr size_t LongestCode = ShareCodePrefix.size() + (LargestRecording * 4 + 2) / 3;

std::string Megabytes() {
    return std::to_string(LargestRecording >> 20) + " MiB";
}

std::string Base64(std::string_view bytes) {
    std::string text;
    // Four characters for three bytes, rounded up: 1 byte needs 2 characters, 2 need 3, and 3 need
    // 4.
    text.reserve((bytes.size() * 4 + 2) / 3);
    uint32_t bits = 0;
    int held = 0;
    for (const char byte : bytes) {
        // Bits already written out move up and fall off the top of the 32; only the lowest `held`
        // bits count, and these are never more than 12.
        bits = (bits << 8) | static_cast<uint8_t>(byte);
        held += 8;
        while (held >= 6) {
            held -= 6;
            text += Alphabet[(bits >> held) & 63];
        }
    }
    // The last 2 or 4 bits are filled up with zeros on the right. The single byte 0x41 gives
    // 010000 and then 01 with four zeros, which is "QQ".
    if (held > 0) text += Alphabet[(bits << (6 - held)) & 63];
    return text;
}

// The bytes of base64 text; false for a character outside the alphabet.
bool FromBase64(std::string_view text, std::string& bytes) {
    // Built once, at the first call. The index goes through uint8_t because a plain char can be
    // negative.
    static const std::array<int, 256> values = [] {
        std::array<int, 256> v;
        v.fill(NotInAlphabet);
        for (size_t i = 0; i < Alphabet.size(); ++i) v[static_cast<uint8_t>(Alphabet[i])] = int(i);
        return v;
    }();
    bytes.clear();
    bytes.reserve(text.size() * 3 / 4);
    uint32_t bits = 0;
    int held = 0;
    for (const char c : text) {
        const int value = values[static_cast<uint8_t>(c)];
        if (value == NotInAlphabet) return false;
        bits = (bits << 6) | static_cast<uint32_t>(value);
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes += static_cast<char>((bits >> held) & 0xff);
        }
    }
    // Up to 6 bits left over are dropped without a look, so "QR" gives the byte 0x41 just as "QQ"
    // does. ReadShareCode refuses such a twin by encoding again.
    return true;
}

// The zlib stream expanded, if it is whole, ends where the bytes end and
// expands to at most LargestRecording.
enum class Expanded { Whole, Damaged, TooLarge };
Expanded Expand(std::string_view stream, std::string& text) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return Expanded::Damaged;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
    z.avail_in = static_cast<uInt>(stream.size());
    text.clear();
    std::array<char, 64 * 1024> chunk;
    int status = Z_OK;
    // A stream cut short does not loop for ever: with no input left, inflate makes no progress and
    // returns Z_BUF_ERROR, which ends the loop.
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk.data());
        z.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&z, Z_NO_FLUSH);
        const size_t made = chunk.size() - z.avail_out;
        // Checked before the chunk is appended, so a small stream that expands enormously costs at
        // most one chunk beyond the bound.
        if (text.size() + made > LargestRecording) {
            inflateEnd(&z);
            return Expanded::TooLarge;
        }
        text.append(chunk.data(), made);
    }
    inflateEnd(&z);
    // Input left over after the stream's end counts as damage too.
    return status == Z_STREAM_END && z.avail_in == 0 ? Expanded::Whole : Expanded::Damaged;
}

}  // namespace

std::string ShareCode(std::string_view recording) {
    // The worst case for this length, so compress2 has room enough; it then sets `size` to what it
    // really used.
    uLongf size = compressBound(static_cast<uLong>(recording.size()));
    std::string stream(size, '\0');
    compress2(reinterpret_cast<Bytef*>(stream.data()), &size,
              reinterpret_cast<const Bytef*>(recording.data()),
              static_cast<uLong>(recording.size()), Z_BEST_COMPRESSION);
    stream.resize(size);
    return std::string(ShareCodePrefix) + Base64(stream);
}

bool IsShareCode(std::string_view text) {
    return text.starts_with(ShareCodePrefix);
}

bool ReadShareCode(std::string_view code, std::string& recording, std::string& why) {
    recording.clear();
    if (!IsShareCode(code)) {
        why = "not a code of a recording: it does not start with " + std::string(ShareCodePrefix);
        return false;
    }
    // Comes before decoding, so that an overlong text costs no memory for its bytes.
    if (code.size() > LongestCode) {
        why = "a code larger than " + Megabytes();
        return false;
    }
    const std::string_view text = code.substr(ShareCodePrefix.size());
    std::string stream;
    if (!FromBase64(text, stream)) {
        why = "not a code of a recording: it holds what no code holds";
        return false;
    }
    switch (Expand(stream, recording)) {
        case Expanded::Whole:
            // Only the code the recording gives is taken: a changed character
            // can expand to the same text (the spare bits of the last
            // character, a copy from another place of the same words).
            if (ShareCode(recording) == code) return true;
            why = "a code with a character changed, left out or added";
            break;
        case Expanded::TooLarge:
            why = "larger than " + Megabytes() + " once expanded";
            break;
        case Expanded::Damaged:
            why = "a code with a character changed, left out or added";
            break;
    }
    // A code that expanded well but is not the one its text gives also ends here, with `recording`
    // filled; the caller must not get that text.
    recording.clear();
    return false;
}
