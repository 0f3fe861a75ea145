#pragma once

#include <QDialog>

#include "app/input/controls.h"

class Bindings;

// The box that lists the game's keys and a controller's buttons, the
// player's own among them, with the version and a link to the home page, in
// the language the game speaks. It is whole on the screen, every row on one
// line: its words as large as its owner's where they fit, its rows in one
// column or in several side by side, in smaller words only where the screen
// leaves no other way. It opens centred over the game. Escape, Enter, OK
// and the pad's A or B close it; its button "Keys and buttons…" closes it as
// ChangeControls, for the player to bind them. While a recording is watched
// it lists the keys that act then.
class TControlsBox : public QDialog {
    Q_OBJECT

  public:
    static constexpr int ChangeControls = 2;  // besides Accepted and Rejected
    TControlsBox(QWidget* owner, const Bindings& bindings, ControlsFor which = ControlsFor::Play);
};
