// bench-startup RUNS IDLE_SECONDS PROGRAM [PROGRAM...]
// For each program, RUNS times (the programs taking turns): exec it, wait
// for its first window to be mapped and for the first picture drawn into it
// (the first frame a player sees, told by the X server's damage reports),
// note both times, its resident, proportional and private memory half a
// second later (before the game's controller support starts) and two
// seconds later (after it), and its CPU time and wakeups over IDLE_SECONDS:
// of its user-interface thread, of its sound threads and of all its threads.
// A program named with a leading '+' is the game: a game is then started
// (Enter), measured in play before its first pair lands, paused (P) and
// measured paused, resumed (P), measured with its menu open (the Menu key,
// then Escape) and with its list of controls open (F1, then Escape, and P
// to go on), played to the game-over state by key presses (Down until the
// name dialog asks), measured with the name dialog open, then Enter there,
// and measured idle once more; last its cross is clicked, and the time to
// its window gone and from there to the end of the process is taken. Before
// each run the settings file beside it is removed, so that the score earns a
// place. With BENCH_RECORDING set to a recording's file, the game is then
// started again to watch it (--watch), and measured at 1x and, after Right
// three times, at 8x.
// With BENCH_WAYLAND_WINDOW set (the X window of a nested Wayland
// compositor on this display, its programs started on it), the keys go to
// that window, the first frame, the dialog and the cross are not seen, and
// the game is ended by SIGTERM; the dialog is taken to be open once 60 drops
// have topped the stack out.
// Prints the median of each, and the fastest start, one line per program.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/thread_usage.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Idle {
    double cpuPercent = -1;    // the whole process, of one core
    double uiWakeups = -1;     // a second, of the thread that runs the windows
    double soundWakeups = -1;  // a second, of the threads that feed the sound device
    double wakeups = -1;       // a second, of all the process's threads
};

// Resident, proportional and private memory, of smaps_rollup.
struct Memory {
    double rssMiB = 0, pssMiB = 0, privateMiB = 0;
};

struct Sample {
    double mapMs = 0;
    double frameMs = 0;
    Memory before;  // half a second after the first frame, before the controllers start
    Memory after;   // two seconds after, the controllers up
    Idle ready;
    Idle playing;
    Idle paused;
    Idle menu;
    Idle box;
    Idle dialog;
    Idle gameOver;
    Idle watching;              // a recording at 1x
    Idle watchingFast;          // at 8x
    double crossToGoneMs = -1;  // the cross clicked to the window unmapped
    double goneToEndMs = -1;    // the window unmapped to the end of the process
};

Memory ReadMemory(pid_t pid) {
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    Memory memory;
    std::string line;
    const auto field = [&](const char* name) {
        return line.rfind(name, 0) == 0
                   ? std::strtod(line.c_str() + std::strlen(name), nullptr) / 1024.0
                   : 0.0;
    };
    while (std::getline(rollup, line)) {
        memory.rssMiB += field("Rss:");
        memory.pssMiB += field("Pss:");
        memory.privateMiB += field("Private_Clean:") + field("Private_Dirty:");
    }
    return memory;
}

Idle MeasureIdle(pid_t pid, double seconds) {
    const ThreadUsage used = ThreadUsageOver(std::to_string(pid), std::to_string(pid), seconds);
    return {100.0 * used.cpuSeconds / seconds, used.uiWakeups / seconds,
            used.soundWakeups / seconds, used.wakeups / seconds};
}

Clock::time_point SecondsFromNow(double seconds) {
    return Clock::now() +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// The X server's next event, waited for until `end`; false once it is past.
bool NextEvent(Display* display, Clock::time_point end, XEvent& event) {
    while (!XPending(display)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        if (left.count() <= 0) return false;
        // Woken by the server's next event, so the moment it is taken is exact.
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
    XNextEvent(display, &event);
    return true;
}

// The next window mapped on the screen within `limit`, or None.
Window NextMapped(Display* display, double limit) {
    const Clock::time_point end = SecondsFromNow(limit);
    XEvent event;
    while (NextEvent(display, end, event))
        if (event.type == MapNotify) return event.xmap.window;
    return None;
}

// Damage reports are asked for on every window made on the screen, so that
// the first drawing into the first one mapped is seen however soon it comes.
// Returns once that window has been drawn into, or at `limit`.
struct FirstFrame {
    Window window = None;
    Clock::time_point mapped;
    Clock::time_point drawn;
};
FirstFrame WaitForFirstFrame(Display* display, int damageEvents, double limit) {
    FirstFrame first;
    const Clock::time_point end = SecondsFromNow(limit);
    XEvent event;
    while (NextEvent(display, end, event)) {
        if (event.type == CreateNotify) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify && first.window == None) {
            first.window = event.xmap.window;
            first.mapped = Clock::now();
        } else if (event.type == damageEvents + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (first.window != None && damage.drawable == first.window) {
                first.drawn = Clock::now();
                return first;
            }
            XDamageSubtract(display, damage.damage, None, None);
        }
    }
    return first;
}

// Windows that are gone before their damage report is made, or reports
// freed with their windows, are no fault of the program measured.
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

// A left click at (x, y) of `window`.
void Click(Display* display, Window window, int x, int y) {
    int rootX = 0, rootY = 0;
    Window child;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY,
                          &child);
    XTestFakeMotionEvent(display, -1, rootX, rootY, 0);
    XTestFakeButtonEvent(display, 1, True, 0);
    XTestFakeButtonEvent(display, 1, False, 0);
    XFlush(display);
}

// Clicks the game's cross and times it to its window unmapped, and from
// there to the end of the process.
void Close(Display* display, Window window, pid_t pid, Sample& sample) {
    XSelectInput(display, window, StructureNotifyMask);
    XSync(display, False);
    const auto clicked = Clock::now();
    Click(display, window, 108, 11);
    const Clock::time_point end = SecondsFromNow(10);
    XEvent event;
    while (NextEvent(display, end, event))
        if ((event.type == UnmapNotify && event.xunmap.window == window) ||
            (event.type == DestroyNotify && event.xdestroywindow.window == window))
            break;
    const auto gone = Clock::now();
    sample.crossToGoneMs = std::chrono::duration<double, std::milli>(gone - clicked).count();
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0 && Clock::now() < end)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    sample.goneToEndMs = std::chrono::duration<double, std::milli>(Clock::now() - gone).count();
}

// Under the nested compositor its window keeps the focus it was given once.
Window wayland = None;

void PressKey(Display* display, Window window, KeySym key) {
    if (wayland == None) XSetInputFocus(display, window, RevertToParent, CurrentTime);
    const KeyCode code = XKeysymToKeycode(display, key);
    XTestFakeKeyEvent(display, code, True, 0);
    XTestFakeKeyEvent(display, code, False, 0);
    XFlush(display);
}

// Down drops pair after pair until the stack tops out and the name dialog
// asks; there it is measured, and Enter leaves the game-over table showing.
bool PlayToGameOver(Display* display, Window game, pid_t pid, double seconds, Idle& dialogIdle) {
    for (int drop = 0; drop < 400; ++drop) {
        PressKey(display, game, XK_Down);
        Window dialog = NextMapped(display, 0.15);
        if (wayland != None && drop == 60) dialog = wayland;
        if (dialog == None) continue;
        // The last landing's sound has ended and the output has stopped.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        dialogIdle = MeasureIdle(pid, seconds);
        PressKey(display, dialog, XK_Return);
        return true;
    }
    return false;
}

// A key, then a wait for what it opened or closed to settle.
void PressAndSettle(Display* display, Window window, KeySym key) {
    PressKey(display, window, key);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
}

// The same, once every event before the key is taken; gives the window it
// opened, if any (under the nested compositor, its window).
Window PressAndSee(Display* display, Window window, KeySym key) {
    XEvent event;
    while (XPending(display)) XNextEvent(display, &event);
    PressKey(display, window, key);
    const Window opened = wayland != None ? wayland : NextMapped(display, 1.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return opened;
}

// The game started again to watch the recording at `recording`, at 1x and at 8x.
void MeasureWatching(Display* display, int damageEvents, const std::string& program,
                     const char* recording, double seconds, Sample& sample) {
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program.c_str(), program.c_str(), "--watch", recording, static_cast<char*>(nullptr));
        _exit(127);
    }
    Window window = wayland;
    if (window == None) window = WaitForFirstFrame(display, damageEvents, 60).window;
    std::this_thread::sleep_for(std::chrono::seconds(2));
    sample.watching = MeasureIdle(pid, seconds);
    for (int i = 0; i < 3; ++i) PressKey(display, window, XK_Right);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sample.watchingFast = MeasureIdle(pid, seconds);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XSelectInput(display, DefaultRootWindow(display), NoEventMask);
}

Sample Measure(Display* display, int damageEvents, std::string program, double idleSeconds) {
    const bool game = program[0] == '+';
    if (game) {
        program.erase(0, 1);
        std::filesystem::remove(std::filesystem::path(program).parent_path() / "ini.ini");
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    Sample sample;
    Window window = wayland;
    if (wayland == None) {
        const FirstFrame first = WaitForFirstFrame(display, damageEvents, 60);
        window = first.window;
        sample.mapMs = std::chrono::duration<double, std::milli>(first.mapped - start).count();
        sample.frameMs = std::chrono::duration<double, std::milli>(first.drawn - start).count();
    } else {
        sample.mapMs = sample.frameMs = -1;
        std::this_thread::sleep_for(std::chrono::seconds(2));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    sample.before = ReadMemory(pid);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    sample.after = ReadMemory(pid);
    // The start cue has ended and the output has had its second of silence.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    sample.ready = MeasureIdle(pid, idleSeconds);
    if (game && window != None) {
        PressKey(display, window, XK_Return);
        // In play, before the first pair lands: the ticks, and the sound
        // output woken by nothing.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sample.playing = MeasureIdle(pid, std::min(idleSeconds, 2.0));
        PressKey(display, window, XK_p);
        // The landing sounds have ended and the output has stopped.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        sample.paused = MeasureIdle(pid, idleSeconds);
        PressAndSettle(display, window, XK_p);
        // The menu and the list of controls hold the game; the list leaves it paused.
        PressAndSettle(display, window, XK_Menu);
        sample.menu = MeasureIdle(pid, std::min(idleSeconds, 2.0));
        PressAndSettle(display, window, XK_Escape);
        const Window box = PressAndSee(display, window, XK_F1);
        sample.box = MeasureIdle(pid, std::min(idleSeconds, 2.0));
        PressAndSettle(display, box == None ? window : box, XK_Escape);
        PressKey(display, window, XK_p);
    }
    if (game && window != None &&
        PlayToGameOver(display, window, pid, std::min(idleSeconds, 3.0), sample.dialog)) {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        sample.gameOver = MeasureIdle(pid, idleSeconds);
    }
    if (game && window != None && wayland == None) Close(display, window, pid, sample);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XSelectInput(display, DefaultRootWindow(display), NoEventMask);
    if (const char* recording = std::getenv("BENCH_RECORDING"); game && recording && *recording)
        MeasureWatching(display, damageEvents, program, recording, std::min(idleSeconds, 3.0),
                        sample);
    return sample;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench-startup RUNS IDLE_SECONDS [+]PROGRAM...\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const double idle = std::atof(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "bench-startup: no X display\n");
        return 1;
    }
    int damageEvents = 0, damageErrors = 0;
    if (!XDamageQueryExtension(display, &damageEvents, &damageErrors)) {
        std::fprintf(stderr, "bench-startup: the X server has no damage extension\n");
        return 1;
    }
    XSetErrorHandler(IgnoreXError);
    if (const char* nested = std::getenv("BENCH_WAYLAND_WINDOW"); nested && *nested) {
        wayland = std::strtoul(nested, nullptr, 0);
        XSetInputFocus(display, wayland, RevertToParent, CurrentTime);
        XSync(display, False);
    }
    const int programs = argc - 3;
    std::vector<std::vector<Sample>> samples(programs);
    for (int run = 0; run < runs; ++run)
        for (int p = 0; p < programs; ++p)
            samples[p].push_back(Measure(display, damageEvents, argv[3 + p], idle));
    for (int p = 0; p < programs; ++p) {
        auto median = [&](auto field) {
            std::vector<double> values;
            for (const Sample& s : samples[p]) values.push_back(field(s));
            return Median(values);
        };
        double fastest = samples[p][0].frameMs;
        for (const Sample& s : samples[p]) fastest = std::min(fastest, s.frameMs);
        std::printf(
            "%s frame_ms %.1f frame_min_ms %.1f map_ms %.1f rss_before_mib %.1f rss_mib %.1f "
            "pss_before_mib %.1f pss_mib %.1f private_before_mib %.1f private_mib %.1f "
            "play_ui_wakeups %.1f play_wakeups %.1f play_all_wakeups %.1f "
            "cross_gone_ms %.1f gone_end_ms %.1f "
            "ready_cpu %.3f ready_ui_wakeups %.1f ready_wakeups %.1f ready_all_wakeups %.1f "
            "paused_cpu %.3f paused_ui_wakeups %.1f paused_all_wakeups %.1f over_cpu %.3f "
            "over_ui_wakeups %.1f over_wakeups %.1f play_cpu %.3f menu_all_wakeups %.1f "
            "box_all_wakeups %.1f dialog_all_wakeups %.1f dialog_cpu %.3f watch_all_wakeups %.1f "
            "watch_cpu %.3f fast_all_wakeups %.1f fast_cpu %.3f\n",
            argv[3 + p], median([](const Sample& s) { return s.frameMs; }), fastest,
            median([](const Sample& s) { return s.mapMs; }),
            median([](const Sample& s) { return s.before.rssMiB; }),
            median([](const Sample& s) { return s.after.rssMiB; }),
            median([](const Sample& s) { return s.before.pssMiB; }),
            median([](const Sample& s) { return s.after.pssMiB; }),
            median([](const Sample& s) { return s.before.privateMiB; }),
            median([](const Sample& s) { return s.after.privateMiB; }),
            median([](const Sample& s) { return s.playing.uiWakeups; }),
            median([](const Sample& s) { return s.playing.soundWakeups; }),
            median([](const Sample& s) { return s.playing.wakeups; }),
            median([](const Sample& s) { return s.crossToGoneMs; }),
            median([](const Sample& s) { return s.goneToEndMs; }),
            median([](const Sample& s) { return s.ready.cpuPercent; }),
            median([](const Sample& s) { return s.ready.uiWakeups; }),
            median([](const Sample& s) { return s.ready.soundWakeups; }),
            median([](const Sample& s) { return s.ready.wakeups; }),
            median([](const Sample& s) { return s.paused.cpuPercent; }),
            median([](const Sample& s) { return s.paused.uiWakeups; }),
            median([](const Sample& s) { return s.paused.wakeups; }),
            median([](const Sample& s) { return s.gameOver.cpuPercent; }),
            median([](const Sample& s) { return s.gameOver.uiWakeups; }),
            median([](const Sample& s) { return s.gameOver.soundWakeups; }),
            median([](const Sample& s) { return s.playing.cpuPercent; }),
            median([](const Sample& s) { return s.menu.wakeups; }),
            median([](const Sample& s) { return s.box.wakeups; }),
            median([](const Sample& s) { return s.dialog.wakeups; }),
            median([](const Sample& s) { return s.dialog.cpuPercent; }),
            median([](const Sample& s) { return s.watching.wakeups; }),
            median([](const Sample& s) { return s.watching.cpuPercent; }),
            median([](const Sample& s) { return s.watchingFast.wakeups; }),
            median([](const Sample& s) { return s.watchingFast.cpuPercent; }));
    }
    XCloseDisplay(display);
    return 0;
}
