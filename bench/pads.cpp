// bench-pads [IDLE_SECONDS]: the real main window under X with SDL's
// virtual controllers, which exist only in the process that attaches them.
// Prints how often the window's thread, the sound's threads and all threads
// wake in the ready state, in play, paused and minimised, without a
// controller and with one connected and untouched, and with another window
// in front; then the time from a button pressed to the game's redrawn
// playfield, the pair moved. A virtual controller has no event node: it is
// one of those that are asked.
#include <sys/syscall.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/u1.h"
#include "bench/thread_usage.h"
#include "tests/support/virtual_pad.h"

// Last: its macros (None, Status, Bool) clash with Qt's names.
#include <X11/Xlib.h>

namespace {

using Clock = std::chrono::steady_clock;

// The event loop left to itself meanwhile: QTest::qWait would poll.
void RunFor(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

void Idle(const char* what, double seconds) {
    const std::string self = std::to_string(syscall(SYS_gettid));
    const ThreadUsage before = ReadThreadUsage("self", self);
    RunFor(seconds);
    const ThreadUsage after = ReadThreadUsage("self", self);
    std::printf("%-52s %9.1f %9.1f %9.1f %9.3f%%\n", what,
                (after.uiWakeups - before.uiWakeups) / seconds,
                (after.soundWakeups - before.soundWakeups) / seconds,
                (after.wakeups - before.wakeups) / seconds,
                100.0 * (after.cpuSeconds - before.cpuSeconds) / seconds);
}

// The focus given to `window`, or taken from the game's window to none of
// its own, as when the player turns to another program.
void Focus(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
    XCloseDisplay(display);
}

}  // namespace

int main(int argc, char** argv) {
    const double idle = argc > 1 ? std::atof(argv[1]) : 4;
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QTemporaryDir scores;
    Tmainform w(scores.filePath("ini.ini").toStdString());
    w.show();
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w) ||
        !QTest::qWaitFor([&] { return w.gamepads.started(); }, 10000)) {
        std::fprintf(stderr, "bench-pads: the window or its controllers did not start\n");
        return 1;
    }
    RunFor(2.5);  // the start cue has ended, and a second of silence after it
    Game& game = w.game;
    // A game whose pair hangs at the top: nothing lands, nothing sounds.
    const auto hang = [&] {
        game.Tag = 0;  // no difficulty step for 17 seconds
        game.FallSpeed = 0;
        game.PieceA = {48, 0, 0, true};
        game.PieceB = {32, 0, 1, true};
    };
    const auto minimised = [&](const char* what) {
        w.showMinimized();
        RunFor(0.5);
        Idle(what, idle);
        w.showNormal();
        w.activateWindow();
        if (!QTest::qWaitForWindowActive(&w))
            std::fprintf(stderr, "bench-pads: not active again\n");
    };

    std::printf("%-52s %9s %9s %9s %10s\n", "wakeups a second, of the threads:", "window's",
                "sound's", "all", "CPU");
    Idle("ready state, no controller", idle);
    game.FormKeyDown(VK_RETURN);
    hang();
    RunFor(0.3);
    Idle("in play, no controller", std::min(idle, 2.0));
    w.SetPaused(true);
    RunFor(0.5);
    Idle("paused, no controller", idle);
    minimised("minimised, paused, no controller");

    // A real controller's node wakes the game when it is plugged in; a
    // virtual one has none, and is taken in by a reading of the game's own.
    VirtualPad pad;
    w.gamepads.Read();
    if (!pad.attached() || !QTest::qWaitFor([&] { return w.gamepads.connected() == 1; }, 5000)) {
        std::fprintf(stderr, "bench-pads: no virtual controller\n");
        return 1;
    }
    RunFor(0.5);
    Idle("paused, one controller untouched", idle);
    minimised("minimised, paused, one controller untouched");
    w.SetPaused(false);
    hang();
    RunFor(0.3);
    Idle("in play, one controller untouched", std::min(idle, 2.0));
    game.HiScores.fill(std::numeric_limits<int32_t>::max());  // no place: no name dialog
    game.EndEarly();
    RunFor(0.5);
    Idle("game over, one controller untouched", idle);
    game.FormKeyDown(VK_RETURN);  // the ready state
    RunFor(0.5);
    Idle("ready state, one controller untouched", idle);
    Focus(PointerRoot);
    if (!QTest::qWaitFor([&] { return !w.isActiveWindow(); }, 5000)) {
        std::fprintf(stderr, "bench-pads: the window kept the focus\n");
        return 1;
    }
    RunFor(0.5);
    Idle("ready, another window in front, one controller", idle);
    Focus(w.winId());
    if (!QTest::qWaitForWindowActive(&w)) {
        std::fprintf(stderr, "bench-pads: the window did not get the focus back\n");
        return 1;
    }
    pad.Unplug();
    if (!QTest::qWaitFor([&] { return w.gamepads.connected() == 0; }, 5000)) {
        std::fprintf(stderr, "bench-pads: the controller did not go\n");
        return 1;
    }
    RunFor(0.5);
    Idle("ready, a controller pulled out", idle);
    VirtualPad steering;
    if (!steering.attached() ||
        !QTest::qWaitFor([&] { return w.gamepads.connected() == 1; }, 5000)) {
        std::fprintf(stderr, "bench-pads: no second virtual controller\n");
        return 1;
    }

    // A game whose pair hangs at the top: every press moves it, nothing lands.
    if (!steering.Tap(SDL_CONTROLLER_BUTTON_START) || game.Idle) {
        std::fprintf(stderr, "bench-pads: Start did not start a game\n");
        return 1;
    }
    hang();

    // A press from another thread at a moment of its own, as a hand would;
    // the game's response is the first repaint that shows the pair moved.
    std::atomic<int64_t> pressedAt{0}, respondedAt{0};
    int32_t shownX = game.PieceA.X;
    struct Watch : QObject {
        std::function<void()> painted;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) painted();
            return false;
        }
    } watch;
    watch.painted = [&] {
        if (game.PieceA.X == shownX) return;
        shownX = game.PieceA.X;
        respondedAt = Clock::now().time_since_epoch().count();
    };
    app.installEventFilter(&watch);

    constexpr int Presses = 60;
    std::vector<double> latencies;
    std::atomic<bool> done{false};
    std::thread hand([&] {
        std::mt19937 random(19);
        std::uniform_int_distribution<int> pause(20, 60);
        for (int i = 0; i < Presses; ++i) {
            const int button =
                i % 2 ? SDL_CONTROLLER_BUTTON_DPAD_LEFT : SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
            std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
            respondedAt = 0;
            pressedAt = Clock::now().time_since_epoch().count();
            steering.Button(button, true);
            const auto limit = Clock::now() + std::chrono::seconds(2);
            while (respondedAt == 0 && Clock::now() < limit)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            latencies.push_back(respondedAt == 0 ? -1 : (respondedAt - pressedAt) / 1e6);
            steering.Button(button, false);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done.load(); }, 60000))
        std::fprintf(stderr, "bench-pads: the presses took too long\n");
    hand.join();

    std::sort(latencies.begin(), latencies.end());
    const bool missed = latencies.empty() || latencies.front() < 0;
    const auto at = [&](double share) {
        return missed ? -1 : latencies[static_cast<size_t>(share * (latencies.size() - 1))];
    };
    std::printf("\n%-40s %10s %10s %10s %10s\n", "button to the pair redrawn, moved", "median ms",
                "95 % ms", "worst ms", "goal");
    std::printf("%-40s %10.1f %10.1f %10.1f %10s%s\n", "D-pad left and right, game in front",
                at(0.5), at(0.95), at(1), "16.7 ms", missed ? "  (a press was not answered)" : "");
    steering.Unplug();
    w.close();
    return 0;
}
