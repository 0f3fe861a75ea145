#include "app/watch_room.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "app/startup/refusal_words.h"
#include "app/startup/replay_commands.h"
#include "records/recordings/recording_check.h"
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
// Under the marks, at the well's left: why a recording is not as recorded.
constexpr QRect ReasonPlace(14, 53, 92, 0);  // as high as its words

QLabel* MarkLabel(QWidget* stage, const char* name, Qt::Alignment align) {
    auto* label = new QLabel(stage);
    label->setObjectName(name);
    label->setAlignment(align);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    return label;
}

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
    // Played through first, as --check-replay plays it: marked as it comes
    // out, and one that goes astray is shown only up to where that is found
    // out, beyond which it would show a game that was never played.
    RecordingRefusal refusal;
    RecordingCheck check;
    if (!CheckRecording(text, check, refusal)) {
        why = RefusalWords(refusal).toStdString();
        return false;
    }
    if (Watching()) Stop();
    if (Watching()) return false;  // the last one is still stopping
    auto host = std::make_unique<Host>(stage_, speed_, pace_);
    auto replay = std::make_unique<Replay>(*host);
    if (!replay->Load(text, refusal)) {
        why = RefusalWords(refusal).toStdString();
        return false;
    }
    host_ = std::move(host);
    replay_ = std::move(replay);
    notAsRecorded_ =
        check.AsRecorded() ? QString() : OutcomeWords(check.outcome, check.header.score);
    end_ = check.astrayAt.value_or(replay_->MomentCount() - 1);
    speed_ = 1;
    held_ = ended_ = stopAsked_ = playAsked_ = false;
    seekAsked_.reset();
    if (!mark_) {
        QWidget* stage = &stage_.StageWidget();
        mark_ = MarkLabel(stage, "watchMark", Qt::AlignRight | Qt::AlignTop);
        verdict_ = MarkLabel(stage, "watchVerdict", Qt::AlignLeft | Qt::AlignTop);
        reason_ = MarkLabel(stage, "watchReason", Qt::AlignLeft | Qt::AlignTop);
        reason_->setWordWrap(true);
        // On the night sky, the moon or the figures alike: on a shade of its own.
        QPalette shade = reason_->palette();
        shade.setColor(QPalette::Window, QColor(0, 0, 0, 160));
        reason_->setPalette(shade);
        reason_->setAutoFillBackground(true);
        PlaceMark();
        bar_ = std::make_unique<StudyBar>(stage_.StageWidget());
        strip_ = std::make_unique<KeyStrip>(stage_.StageWidget());
        bar_->LayOut(scale_, origin_);
        strip_->LayOut(scale_, origin_);
    }
    std::vector<StudyChain> chains;
    for (const Replay::Chain& chain : replay_->Chains())
        if (chain.moment <= end_) chains.push_back({chain.time, chain.groups});
    bar_->SetGame(replay_->MomentTime(end_), std::move(chains));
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

void WatchRoom::Watch(const std::string& which) {
    const QString named = QString::fromStdString(which);
    std::string text, why;
    if (!FindRecording(named, text, why))
        ShowErrorBox(&stage_.StageWidget(), QString::fromStdString(why));
    else if (!Start(text, why))
        ShowErrorBox(&stage_.StageWidget(),
                     RecordingShownAs(named) + ": " + QString::fromStdString(why));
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
    for (QLabel* label : {mark_, verdict_, reason_}) label->hide();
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

bool WatchRoom::AtItsEnd() const {
    return !replay_->NextTime() || replay_->Position() >= end_;
}

void WatchRoom::StepWhenDue() {
    if (!Watching() || held_ || ended_) return;
    const std::optional<int64_t> due = replay_->NextTime();
    if (AtItsEnd()) {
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
    if (!ran || AtItsEnd()) ended_ = true;  // (it cannot fail: played through before it began)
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
    const size_t end = end_;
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
                if (chain.moment - 1 > at && chain.moment <= end) return chain.moment - 1;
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
    ended_ = AtItsEnd();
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
    const auto place = [&](QLabel* label, QRect at) {
        label->setGeometry(QRect(origin_ + at.topLeft() * scale_, at.size() * scale_));
        label->setFont(AtWindowScale(LabelFont(), &stage_.StageWidget()));
    };
    place(mark_, MarkPlace);
    place(verdict_, MarkPlace);
    place(reason_, ReasonPlace);
    reason_->setMargin(2 * scale_);
    reason_->resize(reason_->width(), reason_->heightForWidth(reason_->width()));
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
    verdict_->setText(QString::fromUtf8(notAsRecorded_.isEmpty() ? "✓" : "✗"));
    const bool why = ended_ && !notAsRecorded_.isEmpty();
    if (why && reason_->text() != notAsRecorded_) {
        reason_->setText(notAsRecorded_);
        reason_->resize(reason_->width(), reason_->heightForWidth(reason_->width()));
    }
    // Over the well, raised as they come: a raise paints the well beneath again.
    for (QLabel* label : {verdict_, mark_, why ? reason_ : nullptr}) {
        if (!label || !label->isHidden()) continue;
        label->show();
        label->raise();
    }
    if (!why) reason_->hide();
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
