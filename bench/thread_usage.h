#pragma once
// What the threads of a process have used, from /proc: shared by the
// benchmarks that count wakeups.

#include <filesystem>
#include <fstream>
#include <string>

// The threads SDL and libpulse feed the device from.
inline bool IsSoundThread(const std::string& name) {
    return name.rfind("SDLAudio", 0) == 0 || name == "threaded-ml";
}

struct ThreadUsage {
    double cpuSeconds = 0;    // of every thread
    double uiWakeups = 0;     // of the thread that runs the windows
    double soundWakeups = 0;  // of the threads that feed the sound device
    double wakeups = 0;       // of all threads
};

// CPU time and wakeups (the times a thread was put on a core, the third
// figure of schedstat) of the process `pid` ("self" for this one), whose
// windows' thread is `uiThread`.
inline ThreadUsage ReadThreadUsage(const std::string& pid, const std::string& uiThread) {
    ThreadUsage usage;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + pid + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        std::ifstream comm(task.path() / "comm");
        double ns = 0, waited = 0, slices = 0;
        std::string name;
        std::getline(comm, name);
        if (!(schedstat >> ns >> waited >> slices)) continue;
        usage.cpuSeconds += ns / 1e9;
        usage.wakeups += slices;
        if (task.path().filename() == uiThread) usage.uiWakeups += slices;
        if (IsSoundThread(name)) usage.soundWakeups += slices;
    }
    return usage;
}
