#pragma once

#include <string>
#include <string_view>

// Every recording starts with this line, its format's number after it; the
// desktop tells a recording by it too.
inline constexpr std::string_view RecordingFirstLine = "# wispet recording";

// Writes a recording to share to the file at path, in one step (see
// UpdateSettingsFile). Refuses a folder that does not exist and a file there
// that is not a recording: false with `why`, and nothing is touched.
bool ExportRecordingFile(const std::string& path, const std::string& text, std::string& why);
