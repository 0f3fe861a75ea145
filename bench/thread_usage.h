#pragma once
// What the threads of a process have used, from /proc: shared by the
// benchmarks that count wakeups.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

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

// What the threads of `pid` use over `seconds`, read every 50 ms: a thread
// that starts meanwhile counts from its start, one that ends up to its last
// reading, so that threads coming and going (a sound output opened for a
// cue and closed after it) do not take their totals out of the sum.
inline ThreadUsage ThreadUsageOver(const std::string& pid, const std::string& uiThread,
                                   double seconds) {
    struct Task {
        double ns = 0, slices = 0;
        bool sound = false;
    };
    const auto read = [&] {
        std::map<std::string, Task> tasks;
        std::error_code error;
        for (const auto& task :
             std::filesystem::directory_iterator("/proc/" + pid + "/task", error)) {
            std::ifstream schedstat(task.path() / "schedstat");
            std::ifstream comm(task.path() / "comm");
            Task t;
            double waited = 0;
            std::string name;
            std::getline(comm, name);
            if (!(schedstat >> t.ns >> waited >> t.slices)) continue;
            t.sound = IsSoundThread(name);
            tasks[task.path().filename()] = t;
        }
        return tasks;
    };
    const std::map<std::string, Task> first = read();
    std::map<std::string, Task> last = first;
    const auto end = std::chrono::steady_clock::now() +
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                         std::chrono::duration<double>(seconds));
    while (std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
            std::chrono::milliseconds(50), end - std::chrono::steady_clock::now()));
        for (const auto& [id, task] : read()) last[id] = task;
    }
    ThreadUsage usage;
    for (const auto& [id, task] : last) {
        const auto before = first.find(id);
        const Task start = before == first.end() ? Task{} : before->second;
        usage.cpuSeconds += (task.ns - start.ns) / 1e9;
        usage.wakeups += task.slices - start.slices;
        if (id == uiThread) usage.uiWakeups += task.slices - start.slices;
        if (task.sound) usage.soundWakeups += task.slices - start.slices;
    }
    return usage;
}
