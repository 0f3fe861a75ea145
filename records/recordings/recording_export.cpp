/*
 * Writes a recording's text to a path of the caller's choice, where the folder must exist and what
 * stands there must be a recording already, and turns each refusal into a reason in `why`.
 */
#include "records/recordings/recording_export.h"

#include <sys/stat.h>

#include "records/settings/settings_file.h"

namespace {

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    // A file in the root needs its own case: for "/a.replay" the part before the slash is empty.
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool ExportRecordingFile(const std::string& path, const std::string& text, std::string& why) {
    struct stat info {};
    const std::string folder = FolderOf(path);
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        why = "no such folder: " + folder;
        return false;
    }
    const bool there = ::stat(path.c_str(), &info) == 0;
    try {
        // Read and replaced under the folder's lock: what is replaced is what was looked at.
        UpdateSettingsFile(path, [&](std::string& old) {
            // An existing empty file is refused as well, since `there` is then true and it has no
            // first line.
            if ((there || !old.empty()) && !old.starts_with(RecordingFirstLine))
                throw SettingsFileError("not a recording of Wispet's: it is left as it is");
            old = text;
        });
    } catch (const SettingsFileError& error) {
        why = error.what();
        return false;
    }
    return true;
}
