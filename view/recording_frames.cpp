#include "view/recording_frames.h"

#include <algorithm>
#include <utility>

#include "game/replay.h"
#include "view/window_picture.h"

// The recorded game's host: its drawing goes to the offscreen picture, its
// pauses move the clock on, and a picture is handed on once the clock moves
// past the moment it was drawn.
class RecordingFrames::Host : public ScenarioHost {
  public:
    Host(WindowPicture* picture, const Sink& sink)
        : ScenarioHost(nullptr), picture_(picture), sink_(sink) {}

    // The replay, once it has set its game up: what it draws before is
    // drawn over as the recording begins. Its frame is what the hooks drew.
    const Replay* replay = nullptr;

    void RenderBoard() override {
        if (picture_ && replay) picture_->drawing().RenderBoard(replay->Frame());
        drawn_ = replay != nullptr;
    }
    void ShowPreviewTile(int box, int32_t color) override {
        if (picture_ && replay) picture_->drawing().ShowPreviewTile(box, color);
        drawn_ = replay != nullptr;
    }
    void LabelsChanged() override {
        if (picture_ && replay) picture_->drawing().LabelsChanged(replay->Frame());
        drawn_ = replay != nullptr;
    }
    void Pause(int ms) override { MoveTo(now_ + ms); }

    // Everything at once, as watching shows a recording as it begins.
    void DrawAll() {
        RenderBoard();
        for (int box : {1, 2}) ShowPreviewTile(box, replay->Frame().previews[box - 1]);
        LabelsChanged();
    }
    // The clock moves on to `ms`: what was drawn until now shows from now.
    void MoveTo(int64_t ms) {
        if (drawn_ && picture_ && sink_) sink_(picture_->Grab(), now_);
        drawn_ = false;
        now_ = std::max(now_, ms);
    }
    int64_t now() const { return now_; }

  private:
    WindowPicture* picture_;
    const Sink& sink_;
    int64_t now_ = 0;
    bool drawn_ = false;
};

RecordingFrames::RecordingFrames(int scale)
    : picture_(scale > 0 ? std::make_unique<WindowPicture>(scale) : nullptr) {}

RecordingFrames::~RecordingFrames() = default;

QSize RecordingFrames::size() const {
    return picture_ ? picture_->size() : QSize();
}

bool RecordingFrames::Play(std::string_view text, const Sink& sink, int64_t& endMs,
                           std::string& why) {
    Host host(picture_.get(), sink);
    Replay replay(host);
    if (!replay.Load(text, why)) return false;
    host.replay = &replay;  // its game made
    int64_t skipped = 0;    // of the recording's time, in gaps watching shortens
    bool first = true;
    while (!replay.AtEnd()) {
        if (const std::optional<int64_t> due = replay.NextTime()) {
            int64_t at = *due - skipped;
            if (at - host.now() > LongestWait) {
                skipped += at - host.now() - LongestWait;
                at = host.now() + LongestWait;
            }
            host.MoveTo(at);
        }
        if (!replay.Step(why)) return false;
        if (std::exchange(first, false)) host.DrawAll();
    }
    endMs = host.now();
    host.MoveTo(endMs);
    return true;
}
