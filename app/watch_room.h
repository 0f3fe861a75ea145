#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/window_mode.h"
#include "game/replay.h"
#include "view/draw_pace.h"
#include "view/key_strip.h"
#include "view/study_bar.h"

class QLabel;

// Watching a recording in the main window, as it was played, at its own
// pace: a mode of the window's (see window_mode.h), which draws and sounds
// the recorded game instead of its own while it lasts (a running game
// waits, paused). Its commands are the rows of Acts::Watching: Right or +
// doubles the speed up to 8x, Left or - halves it back to 1x, P pauses,
// Escape stops, and so does Enter once the game has ended; a controller's
// D-pad, Start and B do the same. A small mark over the well says that it
// is a recording, and at which speed. The table is never written.
//
// It is there to be studied too: a bar at the foot of the well shows the
// game's time and its chains, the keys the player pressed show beside the
// well as they come (K hides and shows them), and any moment between two
// events can be gone to, back or on, exactly: the start and the end, ten
// seconds, a step, to just before a chain. Held at a moment of play, the
// window plays on from there as a practice game.
class WatchRoom : public QObject, public Mode {
  public:
    explicit WatchRoom(Stage& stage);
    ~WatchRoom() override;

    // Starts watching the recording's text; false with `why`, naming the
    // line in the game's language, when it cannot be read, goes astray or
    // comes to another end than recorded.
    bool Start(const std::string& text, std::string& why);
    // The same for the recording file at path; one refused is refused in an
    // error box naming the file.
    void Watch(const std::string& path);
    // Stops watching; the window is back where it was.
    void Stop();
    bool Watching() const { return replay_ != nullptr; }
    // Called once watching has stopped.
    std::function<void()> stopped;

    static constexpr int FastestSpeed = 8;
    // How far Page Up and Page Down go.
    static constexpr int64_t LongSeekMs = 10'000;

    // The replay watched, at the moment shown; none while not watching.
    const Replay* Watched() const { return replay_.get(); }

    // Mode: what the recorded game drew while watching; the commands of watching.
    const DrawnFrame* Shown() const override;
    bool CanAct(Command command) const override;
    void Do(Command command) override;
    void LayOut(int scale, QPoint origin) override;

  private:
    class Host;
    void StepWhenDue();
    void Step();
    void Finish();
    void SetSpeed(int speed);
    void SetHeld(bool held);
    // Goes to a moment exactly and shows it whole; asked inside a step, the
    // chain that runs stops at its next point and the seek follows.
    void SeekTo(size_t moment);
    // Where a seek of each command goes from the moment shown; nowhere at
    // the start going back, at the end going on, and with no chain that way.
    std::optional<size_t> SeekTarget(Command command);
    // The whole picture of the moment reached, with the clock set there.
    void ShowMoment();
    // The recording's own time reached so far, in milliseconds.
    int64_t Position() const;
    void ShowMark();
    void PlaceMark();
    void ShowStudy();
    // A practice game from the moment shown, held.
    void PlayOnFromHere();

    Stage& stage_;
    std::unique_ptr<Host> host_;
    std::unique_ptr<Replay> replay_;
    QTimer timer_;
    DrawPace pace_;  // the recorded game's draws
    QElapsedTimer clock_;
    QLabel* mark_ = nullptr;
    // Made the first time a recording is watched.
    std::unique_ptr<StudyBar> bar_;
    std::unique_ptr<KeyStrip> strip_;
    int scale_ = 1;
    QPoint origin_;
    int64_t anchor_ = 0;  // the position when the clock last started
    int speed_ = 1;
    bool held_ = false;   // paused by the player
    bool ended_ = false;  // every event has run
    bool busy_ = false;   // an event is running
    bool stopAsked_ = false;
    std::optional<size_t> seekAsked_;  // a seek asked for inside a step, which it cut short
    bool playAsked_ = false;           // a practice game asked for inside a step
    bool keysShown_ = true;
};
