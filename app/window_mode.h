#pragma once

#include <QPoint>
#include <cstdint>

#include "app/commands.h"
#include "game/host.h"

class QWidget;
struct DrawnFrame;
struct GameState;

// The seam between the main window and a mode that takes it over for a
// while (watching a recording): the window hands the mode the commands that
// are the mode's and asks it what to show; the mode reaches the window only
// through its Stage.

// What the window does for a mode.
class Stage {
  public:
    // The window itself: a mode's marks stand on it, its boxes open over it.
    virtual QWidget& StageWidget() = 0;
    // Draw what is shown now (Mode::Shown, or the window's own game): the
    // playfield with the pair, the score and the gauge; the preview boxes;
    // the labels. The window's one place of drawing them.
    virtual void DrawBoard() = 0;
    virtual void DrawPreviews() = 0;
    virtual void DrawLabels() = 0;
    virtual void PlayCue(Cue cue) = 0;
    // The mode has begun or ended: the window shows anew what is shown now.
    virtual void ModeChanged() = 0;
    // Whether the window can play on from a moment of the game shown now,
    // and doing so: a practice game of its own from `moment`, once the
    // mode has ended. It may ask the player first and be told no.
    virtual bool CanPlayOnFrom() const = 0;
    virtual void PlayOnFrom(const GameState& moment) = 0;

  protected:
    ~Stage() = default;
};

// What a mode does for the window.
class Mode {
  public:
    // What is shown instead of the window's own game: the frame its game's
    // hooks drew last; none while the mode is off.
    virtual const DrawnFrame* Shown() const = 0;
    // One of the mode's commands (Acts::Watching): whether it can act now,
    // and doing it.
    virtual bool CanAct(Command command) const = 0;
    virtual void Do(Command command) = 0;
    // Where the window shows the game now: its scale, and the origin the
    // controls are placed from (not the corner in fullscreen).
    virtual void LayOut(int scale, QPoint origin) = 0;

  protected:
    ~Mode() = default;
};
