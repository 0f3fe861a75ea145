#include "app/watch_room.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "app/startup/refusal_words.h"
#include "records/recordings/recording_shelf.h"
#include "view/error_box.h"
#include "view/places.h"
#include "view/skin.h"
#include "view/spaced_text.h"
#include "view/window_scale.h"

namespace {

// The longest wait between two events, however far apart the recording
// says they are (at 1x).
constexpr int64_t LongestWait = 5000;
// Where the mark stands, over the top of the well.
constexpr QRect MarkPlace(14, 39, 92, 12);

}  // namespace

// The recorded game's host: it draws and sounds in the window, and its
// pauses take their time, shortened by the speed. Faster than its own pace
// it draws at most once for each refresh of the screen.
class WatchRoom::Host : public ScenarioHost {
  public:
    Host(Stage& stage, const int& speed, DrawPace& pace)
        : ScenarioHost(nullptr), stage_(stage), speed_(speed), pace_(pace) {}
    void RenderBoard() override { pace_.Ask(speed_ > 1); }
    void ShowPreviewTile(int box, int32_t color) override { stage_.ShowPreviewTile(box, color); }
    void LabelsChanged() override { stage_.LabelsChanged(); }
    void PlayCue(Cue cue) override { stage_.PlayCue(cue); }
    void Pause(int ms) override { pace_.Sleep(ms / speed_); }
    void ProcessMessages() override {
        ScenarioHost::ProcessMessages();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

  private:
    Stage& stage_;
    const int& speed_;
    DrawPace& pace_;
};

WatchRoom::WatchRoom(Stage& stage)
    : stage_(stage), pace_(stage.StageWidget(), [this] { stage_.RenderBoard(); }) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &WatchRoom::Step);
}

WatchRoom::~WatchRoom() = default;

const Game* WatchRoom::Shown() const {
    return replay_ ? &replay_->game() : nullptr;
}

bool WatchRoom::Start(const std::string& text, std::string& why) {
    if (Watching()) Stop();
    if (Watching()) return false;  // the last one is still stopping
    auto host = std::make_unique<Host>(stage_, speed_, pace_);
    auto replay = std::make_unique<Replay>(*host);
    RecordingRefusal refusal;
    if (!replay->Load(text, refusal)) {
        why = RefusalWords(refusal).toStdString();
        return false;
    }
    host_ = std::move(host);
    replay_ = std::move(replay);
    speed_ = 1;
    held_ = ended_ = stopAsked_ = false;
    anchor_ = 0;
    clock_.start();
    if (!mark_) {
        mark_ = new QLabel(&stage_.StageWidget());
        mark_->setAlignment(Qt::AlignRight | Qt::AlignTop);
        QPalette palette = mark_->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        mark_->setPalette(palette);
        mark_->setAttribute(Qt::WA_TransparentForMouseEvents);
        PlaceMark();
    }
    stage_.ModeChanged();  // the pause cover of a waiting game goes
    Step();                // the Enter that started it
    for (int box : {1, 2}) stage_.ShowPreviewTile(box, replay_->Frame().previews[box - 1]);
    stage_.LabelsChanged();
    return true;
}

void WatchRoom::Watch(const std::string& path) {
    std::string text, why;
    if (!ReadRecordingFile(path, text, why))
        why = RefusalWords(FileRefusal(why)).toStdString();
    else if (Start(text, why))
        return;
    ShowErrorBox(&stage_.StageWidget(), QString::fromStdString(path + ": " + why));
}

void WatchRoom::Stop() {
    if (!Watching()) return;
    stopAsked_ = true;
    if (busy_) {
        replay_->game().Closing = true;  // the chain that runs stops at its next point
        return;
    }
    Finish();
}

void WatchRoom::Finish() {
    timer_.stop();
    pace_.Drop();
    mark_->hide();
    replay_.reset();
    host_.reset();
    stage_.ModeChanged();  // the window's own game again, as it was
    if (stopped) stopped();
}

int64_t WatchRoom::Position() const {
    return held_ ? anchor_ : anchor_ + clock_.elapsed() * speed_;
}

void WatchRoom::StepWhenDue() {
    if (!Watching() || held_ || ended_) return;
    const std::optional<int64_t> due = replay_->NextTime();
    if (!due) {
        ended_ = true;
        ShowMark();
        return;
    }
    int64_t wait = (*due - Position()) / speed_;
    if (wait > LongestWait / speed_) {
        anchor_ = *due - LongestWait;  // a gap longer than any the game leaves
        clock_.restart();
        wait = LongestWait / speed_;
    }
    timer_.start(static_cast<int>(std::max<int64_t>(wait, 0)));
}

void WatchRoom::Step() {
    if (!Watching() || busy_) return;
    busy_ = true;
    std::string why;
    const bool ran = replay_->Step(why);
    busy_ = false;
    if (stopAsked_) {
        Finish();
        return;
    }
    if (!ran) ended_ = true;  // looked over before it began: cannot happen
    pace_.Ask(speed_ > 1);
    ShowMark();
    StepWhenDue();
}

void WatchRoom::SetSpeed(int speed) {
    speed = std::clamp(speed, 1, FastestSpeed);
    if (speed == speed_) return;
    anchor_ = Position();
    clock_.restart();
    speed_ = speed;
    ShowMark();
    if (!busy_) StepWhenDue();
}

void WatchRoom::SetHeld(bool held) {
    if (held == held_ || ended_) return;
    anchor_ = Position();
    clock_.restart();
    held_ = held;
    if (held) timer_.stop();
    ShowMark();
    if (!held && !busy_) StepWhenDue();
}

void WatchRoom::LayOut(int scale, QPoint origin) {
    scale_ = scale;
    origin_ = origin;
    PlaceMark();
}

void WatchRoom::PlaceMark() {
    if (!mark_) return;
    mark_->setGeometry(QRect(origin_ + MarkPlace.topLeft() * scale_, MarkPlace.size() * scale_));
    mark_->setFont(AtWindowScale(LabelFont(), &stage_.StageWidget()));
    if (!mark_->isHidden()) ShowMark();  // spaced for its new size
}

void WatchRoom::ShowMark() {
    if (!mark_) return;
    // A recording, and its speed: playing, held, or at its end.
    const QString state = ended_  ? QString::fromUtf8("■")
                          : held_ ? QString::fromUtf8("❚❚")
                                  : QString::fromUtf8("▶");
    // The held mark's two bars, a line's height clear of the speed, read as one mark.
    const int gap = held_ && !ended_ ? QFontMetrics(mark_->font()).height() : 0;
    mark_->setText(SpacedApart(mark_->font(), state, QString::fromUtf8("%1×").arg(speed_), gap));
    mark_->show();
    mark_->raise();
}

bool WatchRoom::CanAct(Command command) const {
    if (command == Command::Hold) return !ended_;
    if (command == Command::DoneWatching) return ended_;
    return true;
}

void WatchRoom::Do(Command command) {
    if (!Watching()) return;
    switch (command) {
        case Command::Faster:
            SetSpeed(speed_ * 2);
            break;
        case Command::Slower:
            SetSpeed(speed_ / 2);
            break;
        case Command::Hold:
            SetHeld(!held_);
            break;
        case Command::StopWatching:
            Stop();
            break;
        case Command::DoneWatching:
            if (ended_) Stop();
            break;
        default:  // the window's own
            break;
    }
}
