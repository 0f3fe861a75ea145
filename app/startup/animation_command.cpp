#include "app/startup/animation_command.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "app/startup/identity.h"
#include "app/startup/replay_commands.h"
#include "view/animated_gif.h"
#include "view/recording_frames.h"

namespace {

// The last picture stays this long before the picture plays again.
constexpr int64_t LastPictureMs = 3000;
constexpr int LargestScale = 8;

struct Animation {
    Q_DECLARE_TR_FUNCTIONS(Animation)
};

void Say(const QString& text) {
    std::fputs((QString("%1: %2\n").arg(ProgramName, text)).toLocal8Bit().constData(), stderr);
}

// How far the writing is, on standard error once a second at most, once it
// has taken a second: on one line rewritten on a terminal, else a line each.
class Progress {
  public:
    explicit Progress(const QString& file) : file_(file) { clock_.start(); }
    void At(int percent) {
        if (clock_.elapsed() < 1000 * (shown_ + 1)) return;
        shown_ = clock_.elapsed() / 1000;
        Show(percent);
    }
    void Done() {
        if (shown_ > 0) Show(100);
        if (shown_ > 0 && terminal_) std::fputc('\n', stderr);
    }

  private:
    void Show(int percent) {
        const QString line = QString("%1: %2: %3 %").arg(ProgramName, file_).arg(percent);
        std::fputs(((terminal_ ? "\r" : "") + line + (terminal_ ? "" : "\n")).toLocal8Bit(),
                   stderr);
        std::fflush(stderr);
    }

    const QString file_;
    const bool terminal_ = ::isatty(STDERR_FILENO) == 1;
    QElapsedTimer clock_;
    int64_t shown_ = 0;  // seconds when it was shown last
};

// A whole number in [1, most] where `allowed` takes it; 1 for an empty text.
int Number(const QString& text, int most, bool (*allowed)(int)) {
    if (text.isEmpty()) return 1;
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok && n >= 1 && n <= most && allowed(n) ? n : 0;
}

}  // namespace

bool WriteAnimation(const std::string& text, const QString& shownAs, const QString& file, int scale,
                    int speed, QString& why, const std::function<void(int)>& progress) {
    // Played once through without drawing: a recording that cannot be played
    // is refused before anything is written, and the progress knows its length.
    std::string reason;
    int64_t lengthMs = 0;
    if (!RecordingFrames().Play(text, {}, lengthMs, reason)) {
        why = shownAs + ": " + QString::fromStdString(reason);
        return false;
    }
    const QFileInfo target(file);
    if (!target.absoluteDir().exists()) {
        //: ja: %1: 其ノ様ナ フォルダー ハアリマセン: %2
        why = Animation::tr("%1: no such folder: %2").arg(file, target.absolutePath());
        return false;
    }
    if (target.exists()) {
        QFile old(file);
        if (!target.isFile() || !old.open(QIODevice::ReadOnly) || !old.read(4).startsWith("GIF8")) {
            //: ja: %1: GIF 画像デハナイノデ、其ノママニシマス
            why = Animation::tr("%1: not a GIF picture: it is left as it is").arg(file);
            return false;
        }
    }
    AnimatedGif gif;
    RecordingFrames frames(scale);
    int64_t endMs = 0;
    const bool written = gif.Open(file, reason) &&
                         frames.Play(
                             text,
                             [&](const QImage& picture, int64_t atMs) {
                                 gif.Add(picture, atMs * 1000 / speed);
                                 if (progress && lengthMs > 0)
                                     progress(static_cast<int>(100 * atMs / lengthMs));
                             },
                             endMs, reason) &&
                         gif.Finish(endMs * 1000 / speed + LastPictureMs * 1000, reason);
    if (!written) why = file + ": " + QString::fromStdString(reason);
    return written;
}

int ExportAnimation(const QString& which, const QString& file, const AnimationAsked& asked) {
    const int scale = Number(asked.scale, LargestScale, [](int) { return true; });
    if (scale == 0) {
        //: ja: 大キサハ 1 カラ 8 マデノ整数: %1
        Say(Animation::tr("the scale is a whole number from 1 to 8: %1").arg(asked.scale));
        return 2;
    }
    const int speed = Number(asked.speed, 8, [](int n) { return (n & (n - 1)) == 0; });
    if (speed == 0) {
        //: ja: 速サハ 1、2、4 又ハ 8: %1
        Say(Animation::tr("the speed is 1, 2, 4 or 8: %1").arg(asked.speed));
        return 2;
    }
    std::string text, found;
    if (!FindRecording(which, text, found)) {
        Say(QString::fromStdString(found));
        return 2;
    }
    Progress progress(file);
    QString why;
    if (!WriteAnimation(text, RecordingShownAs(which), file, scale, speed, why,
                        [&](int percent) { progress.At(percent); })) {
        Say(why);
        return 2;
    }
    progress.Done();
    return 0;
}
