#pragma once

#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class WindowPicture;

// A recording played as watching plays it at 1x, with no wait: the state it
// starts from, then each event at its time and each of the rules' pauses
// taking its time, a gap longer than watching waits shortened as watching
// shortens it. What the window shows is drawn offscreen through the
// replay's own drawing hooks, and handed on each time the picture changes,
// with the time from which it shows.
class RecordingFrames {
  public:
    // Each picture, shown from `atMs` (from the start) until the next one.
    using Sink = std::function<void(const QImage& picture, int64_t atMs)>;

    // Drawn at a whole scale; nothing is drawn without a scale, only the
    // times are counted.
    explicit RecordingFrames(int scale = 0);
    ~RecordingFrames();

    // The size of the pictures.
    QSize size() const;
    // Plays the recording's text to its end. False, with `why` naming the
    // line, for a recording that cannot be played; `endMs` is when the last
    // picture stops changing.
    bool Play(std::string_view text, const Sink& sink, int64_t& endMs, std::string& why);

    // The longest wait between two events that watching keeps (at 1x).
    static constexpr int64_t LongestWait = 5000;

  private:
    class Host;
    std::unique_ptr<WindowPicture> picture_;
};
