/*
 * Works out where recordings and the history of games are kept, as paths only: nothing here
 * creates a folder. The choice goes down a list of places and takes the first that is usable, and
 * the history folder is derived from the recordings folder, so the two share a parent.
 */
#include "records/recordings/recordings_place.h"

#include <cstdlib>

namespace {

// `name` in the folder that holds `path`.
std::string Beside(const std::string& path, const char* name) {
    // A bare file name gives "./recordings". For "/ini.ini" the part before the slash is empty,
    // and the slash added after it gives "/recordings", so the root needs no case of its own.
    const size_t slash = path.rfind('/');
    return (slash == std::string::npos ? std::string(".") : path.substr(0, slash)) + "/" + name;
}

}  // namespace

std::string ChooseRecordingsFolder(const ProgramFolder& program, const char* xdgDataHome,
                                   const char* home) {
    if (KeepsFilesBeside(program)) return program.path + "/recordings";
    if (IsAbsolute(xdgDataHome)) return std::string(xdgDataHome) + "/wispet/recordings";
    const std::string homeFolder = HomeFolder(home);
    if (!homeFolder.empty()) return homeFolder + "/.local/share/wispet/recordings";
    return program.path + "/recordings";  // nowhere better; keeping them will say so
}

std::string RecordingsFolderOfThisProgram(const std::string& desktopEntry) {
    // getenv gives null for a variable that is not set, which the chooser accepts for both.
    return ChooseRecordingsFolder(ThisProgramFolder(desktopEntry), std::getenv("XDG_DATA_HOME"),
                                  std::getenv("HOME"));
}

std::string RecordingsFolderBeside(const std::string& settingsFile) {
    return Beside(settingsFile, "recordings");
}

std::string HistoryFolderBeside(const std::string& recordingsFolder) {
    return Beside(recordingsFolder, "history");
}

std::string HistoryFolderOfThisProgram(const std::string& desktopEntry) {
    return HistoryFolderBeside(RecordingsFolderOfThisProgram(desktopEntry));
}
