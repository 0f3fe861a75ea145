#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <functional>

class QWidget;

// The main window over the whole of its output, the game shown at the
// largest whole size that fits, centred (FitWhole), the deep blue around
// it. The window covers the output itself, and asks the window system to
// show it fullscreen (above panels and docks), whatever a window manager or
// compositor would put around a smaller window. Left, the window comes back
// at the size and place it had.
class FullscreenWindow : public QObject {
  public:
    // `layOut` puts the game's controls at a scale, from an origin in the window.
    FullscreenWindow(QWidget& window, std::function<void(int scale, QPoint origin)> layOut);

    void Enter();
    void Leave();
    bool on() const { return on_; }
    // The window's scale to come back to; while fullscreen, a size chosen
    // is taken here. Left, the window comes back at the scale it had, for
    // its owner to change.
    int windowedScale() const { return windowedScale_; }
    void SetWindowedScale(int scale) { windowedScale_ = scale; }
    // The window over the whole of its screen, as it is now.
    void Cover();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The game laid out afresh over the window's size as it is now.
    void Fit();

    QWidget& window_;
    std::function<void(int, QPoint)> layOut_;
    bool on_ = false;
    int windowedScale_ = 1;
    int scaleBefore_ = 1;
    QRect windowed_;  // where the window was before
};

// Where the game starts fullscreen by itself: a handheld's game mode
// (gamescope, or SteamDeck=1 set, as Steam sets it there).
bool StartsFullscreenByItself();
