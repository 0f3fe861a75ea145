#include "app/watch_room.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "app/startup/refusal_words.h"
#include "app/startup/replay_commands.h"
#include "records/recordings/game_history.h"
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

}  // namespace

// The recorded game's host: it draws and sounds in the window, and its
// pauses take their time, shortened by the speed. Faster than its own pace
// it draws at most once for each refresh of the screen.
class WatchRoom::Host : public ScenarioHost {
  public:
    Host(Stage& stage, const int& speed, DrawPace& pace)
        : ScenarioHost(nullptr), stage_(stage), speed_(speed), pace_(pace) {}
    void RenderBoard() override { pace_.Ask(speed_ > 1); }
    void ShowPreviewTile(int, int32_t) override { stage_.DrawPreviews(); }
    void LabelsChanged() override { stage_.DrawLabels(); }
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
    : stage_(stage), pace_(stage.StageWidget(), [this] { stage_.DrawBoard(); }) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &WatchRoom::Step);
}

WatchRoom::~WatchRoom() = default;

const DrawnFrame* WatchRoom::Shown() const {
    return replay_ ? &replay_->Frame() : nullptr;
}

bool WatchRoom::Start(const std::string& text, std::string& why) {
    if (Watching()) Stop();
    if (Watching()) return false;  // the last one is still stopping
    // Played through first, as --check-replay plays it: one that goes
    // astray, or comes to another end, would show a game that was never
    // played. One cut short shows what there is of it.
    RecordingRefusal refusal;
    Replay check;
    if (!check.Load(text, refusal) || !check.Play(refusal)) {
        why = RefusalWords(refusal).toStdString();
        return false;
    }
    const Replay::Outcome outcome = OutcomeOf(check, SummaryOf(text));
    if (outcome.astrayLine > 0 || (outcome.ended && !outcome.AsRecorded(check.header().score))) {
        why = OutcomeWords(outcome, check.header().score).toStdString();
        return false;
    }
    auto host = std::make_unique<Host>(stage_, speed_, pace_);
    auto replay = std::make_unique<Replay>(*host);
    if (!replay->Load(text, refusal)) {
        why = RefusalWords(refusal).toStdString();
        return false;
    }
    host_ = std::move(host);
    replay_ = std::move(replay);
    speed_ = 1;
    held_ = ended_ = stopAsked_ = playAsked_ = false;
    seekAsked_.reset();
    if (!mark_) {
        mark_ = new QLabel(&stage_.StageWidget());
        mark_->setObjectName("watchMark");
        mark_->setAlignment(Qt::AlignRight | Qt::AlignTop);
        QPalette palette = mark_->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        mark_->setPalette(palette);
        mark_->setAttribute(Qt::WA_TransparentForMouseEvents);
        PlaceMark();
        bar_ = std::make_unique<StudyBar>(stage_.StageWidget());
        strip_ = std::make_unique<KeyStrip>(stage_.StageWidget());
        bar_->LayOut(scale_, origin_);
        strip_->LayOut(scale_, origin_);
    }
    std::vector<StudyChain> chains;
    for (const Replay::Chain& chain : replay_->Chains())
        chains.push_back({chain.time, chain.groups});
    bar_->SetGame(replay_->MomentTime(replay_->MomentCount() - 1), std::move(chains));
    bar_->SetVisible(true);
    strip_->SetVisible(keysShown_);
    stage_.ModeChanged();  // the pause cover of a waiting game goes
    ShowMoment();
    if (replay_->NextTime() == 0)
        Step();  // the Enter that started it
    else
        StepWhenDue();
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
    bar_->SetVisible(false);
    strip_->SetVisible(false);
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
    if (seekAsked_) {
        // Cut short: the replay starts again from the start to get there.
        RecordingRefusal refusal;
        replay_->Seek(0, refusal);
        SeekTo(*std::exchange(seekAsked_, std::nullopt));
        return;
    }
    if (!ran) ended_ = true;  // played through before it began: cannot happen
    pace_.Ask(speed_ > 1);
    ShowMark();
    ShowStudy();
    StepWhenDue();
    if (std::exchange(playAsked_, false)) PlayOnFromHere();
}

void WatchRoom::PlayOnFromHere() {
    if (!CanAct(Command::PlayFromHere) || busy_) return;
    const GameState moment = replay_->game();
    stage_.PlayOnFrom(moment);  // which ends watching, unless the player says no
}

void WatchRoom::SeekTo(size_t moment) {
    if (!Watching()) return;
    if (busy_) {
        seekAsked_ = moment;
        replay_->game().Closing = true;  // the chain that runs stops at its next point
        return;
    }
    RecordingRefusal refusal;
    replay_->Seek(moment, refusal);  // played through before it began: cannot fail
    timer_.stop();
    ShowMoment();
    StepWhenDue();
}

std::optional<size_t> WatchRoom::SeekTarget(Command command) {
    const size_t at = replay_->Position();
    const size_t end = replay_->MomentCount() - 1;
    const int64_t time = replay_->MomentTime(at);
    const std::vector<Replay::Chain>& chains = replay_->Chains();
    switch (command) {
        case Command::ToStart:
            return 0;
        case Command::ToEnd:
            return end;
        case Command::BackTen:
            if (at == 0) return std::nullopt;
            return std::min(replay_->MomentAt(time - LongSeekMs), at - 1);
        case Command::OnTen:
            if (at == end) return std::nullopt;
            return std::min(std::max(replay_->MomentAt(time + LongSeekMs), at + 1), end);
        case Command::StepBack:
            if (at == 0) return std::nullopt;
            return at - 1;
        case Command::StepOn:
            if (at == end) return std::nullopt;
            return at + 1;
        case Command::ChainBack:
            // Just before the last chain that began before the moment shown.
            for (auto chain = chains.rbegin(); chain != chains.rend(); ++chain)
                if (chain->moment - 1 < at) return chain->moment - 1;
            return std::nullopt;
        case Command::ChainOn:
            for (const Replay::Chain& chain : chains)
                if (chain.moment - 1 > at) return chain.moment - 1;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

void WatchRoom::ShowMoment() {
    pace_.Drop();
    stage_.DrawBoard();
    stage_.DrawPreviews();
    stage_.DrawLabels();
    anchor_ = replay_->MomentTime(replay_->Position());
    clock_.restart();
    ended_ = !replay_->NextTime();
    ShowMark();
    ShowStudy();
}

void WatchRoom::ShowStudy() {
    bar_->ShowTime(replay_->MomentTime(replay_->Position()));
    strip_->Show(replay_->Presses(), replay_->Position());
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
    if (!bar_) return;
    bar_->LayOut(scale, origin);
    strip_->LayOut(scale, origin);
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
    // Asked inside a step (held while a chain runs), it waits for the step's end.
    if (command == Command::PlayFromHere)
        return Watching() && held_ && !ended_ && (busy_ || !replay_->game().Idle) &&
               stage_.CanPlayOnFrom();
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
        case Command::ToStart:
        case Command::ToEnd:
        case Command::BackTen:
        case Command::OnTen:
        case Command::StepBack:
        case Command::StepOn:
        case Command::ChainBack:
        case Command::ChainOn:
            // Nowhere to go (no chain that way), the step that runs goes on.
            if (const std::optional<size_t> moment = SeekTarget(command)) SeekTo(*moment);
            break;
        case Command::KeysShown:
            keysShown_ = !keysShown_;
            strip_->SetVisible(keysShown_);
            break;
        case Command::PlayFromHere:
            if (busy_)
                playAsked_ = CanAct(command);
            else
                PlayOnFromHere();
            break;
        default:  // the window's own
            break;
    }
}
