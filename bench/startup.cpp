// bench-startup RUNS IDLE_SECONDS PROGRAM [PROGRAM...]
// For each program, RUNS times (the programs taking turns): exec it, wait
// for its first window to be mapped, note the time, its resident memory one
// second later and the CPU time it spends over IDLE_SECONDS, then end it.
// Prints the median of each, one line per program.
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double mapMs = 0;
    double rssMiB = 0;
    double idleCpuPercent = 0;
};

double RssMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

// CPU time of every thread of the process, to the nanosecond.
double CpuSeconds(pid_t pid) {
    double total = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double ns = 0;
        if (schedstat >> ns) total += ns / 1e9;
    }
    return total;
}

Sample Measure(Display* display, const char* program, double idleSeconds) {
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    Sample sample;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify) break;
    }
    sample.mapMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    sample.rssMiB = RssMiB(pid);
    const double cpu0 = CpuSeconds(pid);
    std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds));
    sample.idleCpuPercent = 100.0 * (CpuSeconds(pid) - cpu0) / idleSeconds;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XSelectInput(display, DefaultRootWindow(display), NoEventMask);
    return sample;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench-startup RUNS IDLE_SECONDS PROGRAM...\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const double idle = std::atof(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "bench-startup: no X display\n");
        return 1;
    }
    const int programs = argc - 3;
    std::vector<std::vector<Sample>> samples(programs);
    for (int run = 0; run < runs; ++run)
        for (int p = 0; p < programs; ++p)
            samples[p].push_back(Measure(display, argv[3 + p], idle));
    for (int p = 0; p < programs; ++p) {
        std::vector<double> map, rss, cpu;
        for (const Sample& s : samples[p]) {
            map.push_back(s.mapMs);
            rss.push_back(s.rssMiB);
            cpu.push_back(s.idleCpuPercent);
        }
        std::printf("%s map_ms %.1f rss_mib %.1f idle_cpu_percent %.3f\n", argv[3 + p], Median(map),
                    Median(rss), Median(cpu));
    }
    XCloseDisplay(display);
    return 0;
}
