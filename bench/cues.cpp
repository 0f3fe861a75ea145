// bench-cues: the real main window under X, its sound on the PulseAudio
// server that PULSE_SERVER names, recorded from the sink's monitor by parec.
// Prints how long each kind of cue takes from the moment it is given to its
// first sample recorded: the start cue, cues during play (the output
// running), and the first cue after a long silence (the output stopped).
// The times include the recorder's own latency of a few milliseconds.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QTemporaryDir>

#include "app/u1.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Rate = 22050;

// parec on the monitor; notes when the first loud sample after Arm arrived,
// back-dated by the samples that came after it in the same read.
class MonitorRecorder {
  public:
    MonitorRecorder() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], 1);
            close(fds[0]);
            execlp("parec", "parec", "-d", "out.monitor", "--raw", "--format=s16le", "--rate=22050",
                   "--channels=1", "--latency-msec=5", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        fd_ = fds[0];
        reader_ = std::thread([this] { Read(); });
    }
    ~MonitorRecorder() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        reader_.join();
        close(fd_);
    }

    void Arm() {
        std::lock_guard lock(mutex_);
        armed_ = true;
        onset_.reset();
    }
    std::optional<Clock::time_point> Onset() {
        std::lock_guard lock(mutex_);
        return onset_;
    }

  private:
    void Read() {
        int16_t buffer[2048];
        for (;;) {
            const ssize_t got = read(fd_, buffer, sizeof buffer);
            if (got <= 0) return;
            const auto now = Clock::now();
            const size_t count = static_cast<size_t>(got) / 2;
            std::lock_guard lock(mutex_);
            if (!armed_) continue;
            for (size_t i = 0; i < count; ++i) {
                if (std::abs(buffer[i]) <= 64) continue;
                onset_ = now - std::chrono::duration_cast<Clock::duration>(
                                   std::chrono::duration<double>(double(count - i) / Rate));
                armed_ = false;
                break;
            }
        }
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    std::thread reader_;
    std::mutex mutex_;
    bool armed_ = false;
    std::optional<Clock::time_point> onset_;
};

// Runs the event loop until `done` or the limit.
bool RunUntil(const std::function<bool()>& done, int limitMs) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limitMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QThread::usleep(200);
    }
    return true;
}

void Wait(int ms) {
    RunUntil([] { return false; }, ms);
}

// The sink's latency, once the recorder's request has taken hold: the idle
// null sink starts two seconds ahead.
bool SinkSettled() {
    FILE* pactl = popen("pactl list sinks", "r");
    if (!pactl) return false;
    char line[512];
    long long latency = -1;
    while (std::fgets(line, sizeof line, pactl))
        if (const char* at = std::strstr(line, "Latency: ")) latency = std::atoll(at + 9);
    pclose(pactl);
    return latency >= 0 && latency < 50000;
}

// Milliseconds from `given` to the recorded onset, or -1 if none came. A
// stream that starts with the cue hands the monitor its first buffer whole:
// back-dated over it, the onset may come out a fraction of a millisecond
// before the cue, which is at once.
double Latency(MonitorRecorder& recorder, Clock::time_point given) {
    if (!RunUntil([&] { return recorder.Onset().has_value(); }, 3000)) return -1;
    return std::max(0.0,
                    std::chrono::duration<double, std::milli>(*recorder.Onset() - given).count());
}

void Print(const char* what, std::vector<double> ms, const char* goal) {
    std::sort(ms.begin(), ms.end());
    const bool missing = ms.empty() || ms.front() < 0;
    std::printf("%-32s %6zu %9.1f %9.1f   %s%s\n", what, ms.size(),
                missing ? -1 : ms[ms.size() / 2], missing ? -1 : ms.back(), goal,
                missing ? "  (a cue was not heard)" : "");
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    MonitorRecorder recorder;
    if (!RunUntil(SinkSettled, 10000)) {
        std::fprintf(stderr, "bench-cues: the recorder did not start\n");
        return 1;
    }

    recorder.Arm();
    const auto created = Clock::now();
    QTemporaryDir scratch;
    Tmainform w(scratch.filePath("ini.ini").toStdString());  // gives the start cue
    w.show();
    const double start = Latency(recorder, created);
    Wait(1200);  // the start cue has ended; the output still runs

    std::vector<double> during;
    for (int i = 0; i < 7; ++i) {
        recorder.Arm();
        const auto given = Clock::now();
        w.PlayCue(Cue::LandA);
        during.push_back(Latency(recorder, given));
        Wait(400);
    }

    std::vector<double> afterSilence;
    for (int i = 0; i < 3; ++i) {
        Wait(3000);
        recorder.Arm();
        const auto given = Clock::now();
        w.PlayCue(Cue::LandA);
        afterSilence.push_back(Latency(recorder, given));
        Wait(400);
    }

    std::printf("%-32s %6s %9s %9s   %s\n", "cue, given to first sample heard", "cues", "median ms",
                "worst ms", "goal");
    Print("start cue (window made first)", {start}, "at once, from the window's first frame on");
    Print("during play", during, "23 ms (one 512-sample buffer)");
    Print("first after 3 s of silence", afterSilence, "50 ms");
    w.close();
    return 0;
}
