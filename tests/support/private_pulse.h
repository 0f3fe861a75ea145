#pragma once

#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstring>
#include <vector>

#include "support/tool_output.h"
#include "support/wave_samples.h"

// A PulseAudio server of the test's own, in a scratch folder, playing into
// one null sink "out" whose monitor can be recorded. The process is pointed
// at it through PULSE_SERVER, and SDL_AUDIODRIVER is cleared, so that the
// game's own choice of output finds it.
//
// The server can be killed and started again on the same socket, as a
// desktop's sound server restarts, and stopped and continued, as a hung one.
class PrivatePulse {
  public:
    PrivatePulse() {
        if (!dir_.isValid()) return;
        QDir(dir_.path()).mkpath("run");
        QDir(dir_.path()).mkpath("home");
        QFile::setPermissions(dir_.filePath("run"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        address_ = "unix:" + dir_.filePath("native");
        if (!Start()) return;
        qputenv("PULSE_SERVER", address_.toUtf8());
        qunsetenv("SDL_AUDIODRIVER");
    }

    ~PrivatePulse() {
        recorder_.kill();
        recorder_.waitForFinished();
        Continue();
        server_.terminate();
        if (!server_.waitForFinished(5000)) server_.kill();
        server_.waitForFinished();
    }

    // Kills the server at once, as a crash would: its socket is left behind.
    void Kill() {
        Continue();
        server_.kill();
        server_.waitForFinished();
        running_ = false;
    }
    // A new server on the same socket; true once it answers.
    bool Restart() {
        Kill();
        return Start();
    }
    // The server stops answering, but its socket still takes connections.
    void Stop() { Signal(SIGSTOP); }
    void Continue() { Signal(SIGCONT); }
    bool running() const { return running_; }

    // pactl's output for one command against this server.
    QString Pactl(const QStringList& args) {
        return ToolOutput("pactl", args, "PULSE_SERVER", address_);
    }

    // Whether the game's stream is on the server, and whether it is corked.
    bool HasStream() {
        return Pactl({"list", "sink-inputs"}).contains("application.name = \"Wispet\"");
    }
    bool StreamCorked() { return Pactl({"list", "sink-inputs"}).contains("Corked: yes"); }
    bool StreamPlaying() { return Pactl({"list", "sink-inputs"}).contains("Corked: no"); }

    // The sink's latency as the server reports it, in microseconds.
    long long SinkLatencyUs() {
        const QString sinks = Pactl({"list", "sinks"});
        const qsizetype at = sinks.indexOf("Latency: ");
        return at < 0 ? -1 : sinks.mid(at + 9).section(' ', 0, 0).toLongLong();
    }

    // Records what the sink plays, mono 16-bit at 22,050 Hz, until Recorded().
    bool Record() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PULSE_SERVER", address_);
        recorder_.setProcessEnvironment(env);
        recorder_.setStandardOutputFile(dir_.filePath("heard.raw"));
        recorder_.start("parec", {"-d", "out.monitor", "--raw", "--format=s16le", "--rate=22050",
                                  "--channels=1", "--latency-msec=20"});
        if (!recorder_.waitForStarted()) return false;
        // The idle null sink runs two seconds ahead; the recorder's low
        // latency takes hold only once that has been played out. And on a
        // busy machine the recorder may take a while to start capturing:
        // what it has written shows that it does.
        QElapsedTimer waiting;
        waiting.start();
        while (waiting.elapsed() < 10000) {
            if (QFileInfo(dir_.filePath("heard.raw")).size() > 0 && SinkLatencyUs() < 100000)
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    std::vector<int16_t> Recorded() {
        recorder_.terminate();
        recorder_.waitForFinished(5000);
        QFile file(dir_.filePath("heard.raw"));
        if (!file.open(QIODevice::ReadOnly)) return {};
        const QByteArray bytes = file.readAll();
        std::vector<int16_t> samples(static_cast<size_t>(bytes.size()) / 2);
        std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
        return samples;
    }

  private:
    bool Start() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", dir_.filePath("run"));
        env.insert("HOME", dir_.filePath("home"));
        env.remove("PULSE_SERVER");
        server_.setProcessEnvironment(env);
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString socket = dir_.filePath("native");
        server_.start("pulseaudio",
                      {"-n", "--daemonize=no", "--exit-idle-time=-1", "--log-target=stderr",
                       "--log-level=error", "-L", "module-null-sink sink_name=out", "-L",
                       "module-native-protocol-unix socket=" + socket + " auth-anonymous=1"});
        if (!server_.waitForStarted()) return false;
        QElapsedTimer waiting;
        waiting.start();
        while (waiting.elapsed() < 10000 && server_.state() == QProcess::Running) {
            if (QFile::exists(socket) && Pactl({"info"}).contains("Server Name")) {
                running_ = true;
                return true;
            }
            QTest::qWait(50);
        }
        return false;
    }
    void Signal(int signal) {
        if (server_.state() == QProcess::Running)
            ::kill(static_cast<pid_t>(server_.processId()), signal);
    }

    QTemporaryDir dir_;
    QProcess server_;
    QProcess recorder_;
    QString address_;
    bool running_ = false;
};

// How many times the threads of this process that feed the sound device
// (libpulse's and SDL's) have been woken so far.
inline long long SoundThreadWakeups() {
    long long wakeups = 0;
    for (const QString& task :
         QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm("/proc/self/task/" + task + "/comm");
        QFile schedstat("/proc/self/task/" + task + "/schedstat");
        if (!comm.open(QIODevice::ReadOnly) || !schedstat.open(QIODevice::ReadOnly)) continue;
        const QString name = QString::fromLatin1(comm.readAll()).trimmed();
        if (name != "threaded-ml" && !name.startsWith("SDLAudio")) continue;
        wakeups += QString::fromLatin1(schedstat.readAll()).section(' ', 2, 2).toLongLong();
    }
    return wakeups;
}

// A stretch of sound between two silences of at least 100 ms.
struct Sounding {
    size_t begin = 0;
    size_t end = 0;
};

inline std::vector<Sounding> Soundings(const std::vector<int16_t>& heard) {
    constexpr int Quiet = 64;
    constexpr size_t Gap = 22050 / 10;
    std::vector<Sounding> found;
    size_t lastLoud = 0;
    for (size_t i = 0; i < heard.size(); ++i) {
        if (std::abs(heard[i]) <= Quiet) continue;
        if (found.empty() || i - lastLoud > Gap)
            found.push_back({i, i + 1});
        else
            found.back().end = i + 1;
        lastLoud = i;
    }
    return found;
}

// How closely the wave matches the recording at its best place near the
// start of a sounding: the normalised correlation, 1 for the very wave, near 0
// for a wave that is not there. The wave may have started a little before
// the recording did.
inline double Match(const std::vector<int16_t>& heard, Sounding at,
                    const std::vector<int16_t>& wave) {
    const auto begin = static_cast<long>(at.begin);
    const auto size = static_cast<long>(heard.size());
    double waveEnergy = 0;
    for (int16_t s : wave) waveEnergy += double(s) * s;
    double best = 0;
    for (long lag = begin - 200; lag <= begin + 22050 / 20; ++lag) {  // up to 50 ms in
        double dot = 0;
        double energy = 0;
        for (long i = std::max(0L, -lag); i < static_cast<long>(wave.size()) && lag + i < size;
             ++i) {
            const double h = heard[static_cast<size_t>(lag + i)];
            dot += h * wave[static_cast<size_t>(i)];
            energy += h * h;
        }
        if (energy > 0) best = std::max(best, dot / std::sqrt(energy * waveEnergy));
    }
    return best;
}

// The same for a long wave, piece by piece: each 50 ms of it at its best
// place within a few milliseconds of where the piece before it was found.
// A server on a busy machine may run dry for a moment and put a few
// milliseconds of silence into what is heard; that costs only the piece it
// falls in, not everything after it.
inline double MatchThrough(const std::vector<int16_t>& heard, Sounding at,
                           const std::vector<int16_t>& wave) {
    constexpr long Piece = 22050 / 20;
    const auto size = static_cast<long>(heard.size());
    auto dotAt = [&](long lag, long from, long to, double& energy) {
        double dot = 0;
        energy = 0;
        for (long i = std::max(from, -lag); i < to && lag + i < size; ++i) {
            const double h = heard[static_cast<size_t>(lag + i)];
            dot += h * wave[static_cast<size_t>(i)];
            energy += h * h;
        }
        return dot;
    };
    double dots = 0, heardEnergy = 0, waveEnergy = 0;
    long lag = 0;
    for (long from = 0; from < static_cast<long>(wave.size()); from += Piece) {
        const long to = std::min<long>(from + Piece, static_cast<long>(wave.size()));
        for (long i = from; i < to; ++i) waveEnergy += double(wave[i]) * wave[i];
        // The first piece anywhere near the start; then up to 1 ms earlier or 15 ms later.
        const long lo = from == 0 ? static_cast<long>(at.begin) - 200 : lag - 22;
        const long hi = from == 0 ? static_cast<long>(at.begin) + 22050 / 20 : lag + 330;
        double best = -1, bestDot = 0, bestEnergy = 0;
        for (long l = lo; l <= hi; ++l) {
            double energy;
            const double dot = dotAt(l, from, to, energy);
            const double score = energy > 0 ? dot / std::sqrt(energy) : 0;
            if (score > best) best = score, bestDot = dot, bestEnergy = energy, lag = l;
        }
        dots += bestDot;
        heardEnergy += bestEnergy;
    }
    return heardEnergy > 0 && waveEnergy > 0 ? dots / std::sqrt(heardEnergy * waveEnergy) : 0;
}

// What is heard of each of the game's waves in one sounding: the match of
// XS, XD and XR.
struct Heard {
    double land, clear, rise;
};

inline Heard Matches(const std::vector<int16_t>& heard, Sounding at) {
    return {Match(heard, at, WaveSamples("XS")), Match(heard, at, WaveSamples("XD")),
            Match(heard, at, WaveSamples("XR"))};
}

// A landing sound alone: at least 0.6 of the landing, below 0.3 of the rise.
inline bool LandingHeard(const std::vector<int16_t>& heard, Sounding at) {
    const Heard h = Matches(heard, at);
    return h.land >= 0.6 && h.rise < 0.3;
}

// Each sounding, where it is and what it matches, for a failure's message.
inline QString Describe(const std::vector<int16_t>& heard, const std::vector<Sounding>& sounds) {
    QString text;
    for (const Sounding& at : sounds) {
        const Heard h = Matches(heard, at);
        text += QString("\n  %1-%2 s: XS %3, XD %4, XR %5")
                    .arg(double(at.begin) / 22050, 0, 'f', 3)
                    .arg(double(at.end) / 22050, 0, 'f', 3)
                    .arg(h.land, 0, 'f', 2)
                    .arg(h.clear, 0, 'f', 2)
                    .arg(h.rise, 0, 'f', 2);
    }
    return text;
}
