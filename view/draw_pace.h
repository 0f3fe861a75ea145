#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

// Keeps draws that come faster than the screen can show them to one for
// each of its refreshes (60 a second where the toolkit does not know the
// screen's rate): a draw asked for sooner is held back, and once the
// refresh has come only the newest of those held back is made, so the screen
// always ends on the latest picture.
class DrawPace : public QObject {
  public:
    // `draw` draws into `window`, whose screen sets the pace.
    DrawPace(const QWidget& window, std::function<void()> draw);

    // A draw: made at once when `paced` is false or a refresh has passed
    // since the last, else held back.
    void Ask(bool paced);
    // Blocks the thread for `ms` milliseconds, as a pause of the game does,
    // making a draw that is held back as soon as its refresh comes within
    // them: the picture is on screen for the pause.
    void Sleep(int ms);
    // A draw held back is not made.
    void Drop();
    // The time between two refreshes of the window's screen, in nanoseconds.
    qint64 RefreshNs() const;

  private:
    void DrawNow();
    // Until the next refresh, in nanoseconds; 0 once it has come.
    qint64 Due() const;

    const QWidget& window_;
    std::function<void()> draw_;
    QElapsedTimer last_;  // since the last draw
    QTimer timer_;
    bool held_ = false;
};
