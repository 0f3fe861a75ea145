#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "app/input/gamepads.h"
#include "game/replay.h"

class QKeyEvent;
class QLabel;
class Tmainform;

// Watching a recording in the main window, as it was played, at its own
// pace: the window draws and sounds the recorded game instead of its own
// while it lasts (a running game waits, paused). Right or + doubles the
// speed up to 8x, Left or - halves it back to 1x, P pauses, Escape stops,
// and so does Enter once the game has ended; a controller's D-pad, Start and
// B do the same. A small mark over the well says that it is a recording,
// and at which speed. The table is never written.
class WatchRoom : public QObject {
  public:
    explicit WatchRoom(Tmainform& window);
    ~WatchRoom() override;

    // Starts watching the recording's text; false with `why`, naming the
    // line in the game's language, when it cannot be played.
    bool Start(const std::string& text, std::string& why);
    // The same for the recording file at path; one that cannot be read or
    // played is shown in an error box.
    void Watch(const std::string& path);
    // Stops watching; the window is back where it was.
    void Stop();
    bool Watching() const { return replay_ != nullptr; }
    // Called once watching has stopped.
    std::function<void()> stopped;

    // The game the window shows: the recorded one while watching.
    const Game& Shown(const Game& own) const;
    // A key or a controller's press while watching; true when it took it.
    bool KeyPressed(const QKeyEvent& event);
    bool PadPressed(PadPress press);

    static constexpr int FastestSpeed = 8;

    // Where the window shows the game now: its scale, and the origin the
    // controls are placed from (not the corner in fullscreen).
    void LayOut(int scale, QPoint origin);

  private:
    class Host;
    void StepWhenDue();
    void Step();
    void Finish();
    void SetSpeed(int speed);
    void SetHeld(bool held);
    // The recording's own time reached so far, in milliseconds.
    int64_t Position() const;
    void ShowMark();
    void PlaceMark();

    Tmainform& window_;
    std::unique_ptr<Host> host_;
    std::unique_ptr<Replay> replay_;
    QTimer timer_;
    QElapsedTimer clock_;
    QLabel* mark_ = nullptr;
    int scale_ = 1;
    QPoint origin_;
    int64_t anchor_ = 0;  // the position when the clock last started
    int speed_ = 1;
    bool held_ = false;   // paused by the player
    bool ended_ = false;  // every event has run
    bool busy_ = false;   // an event is running
    bool stopAsked_ = false;
};
