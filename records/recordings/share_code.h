#pragma once

#include <string>
#include <string_view>

// A recording as one line of text, to paste where a file cannot go: "wispet:"
// then the recording as a zlib stream in URL-safe base64 without padding.
inline constexpr std::string_view ShareCodePrefix = "wispet:";

// The code of a recording's text.
std::string ShareCode(std::string_view recording);

// Whether the text is meant as a code: it starts with "wispet:".
bool IsShareCode(std::string_view text);

// The recording a code holds. False, with `why`, for a text that is no code,
// a code with a character changed, left out or added, or one that holds more
// than a recording may (LargestRecording, compressed or expanded). A code is
// read only if it is the very code of what it holds (zlib packs a text the
// same way every time). The text is taken exactly as it stands: no blank or
// line break around it.
bool ReadShareCode(std::string_view code, std::string& recording, std::string& why);
