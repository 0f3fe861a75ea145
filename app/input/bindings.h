#pragma once

#include <QString>
#include <span>
#include <vector>

#include "app/commands.h"

class QKeyEvent;

// Which commands each key and each controller's button ask for: the one
// place the main window looks a press up. Made from the rows' defaults.
class Bindings {
  public:
    Bindings();

    // The commands bound to a key press or a button, in the rows' order.
    // A press may stand for several (the controller's Start is the game's
    // Enter and its pause): the window does the one that can act.
    std::vector<Command> Of(const QKeyEvent& event) const;
    std::vector<Command> Of(PadButton button) const;

    // A command's keys and buttons, the one shown first.
    std::span<const KeyChord> KeysOf(Command command) const { return bound_[Place(command)].keys; }
    std::span<const PadButton> ButtonsOf(Command command) const {
        return bound_[Place(command)].buttons;
    }
    // The first of them as the menu shows it ("Ctrl+N", "Start"), or nothing.
    QString ShownKey(Command command) const;
    QString ShownButton(Command command) const;

  private:
    static size_t Place(Command command) { return static_cast<size_t>(command); }
    struct Bound {
        std::vector<KeyChord> keys;
        std::vector<PadButton> buttons;
    };
    std::vector<Bound> bound_;  // at each command's place
};

// Whether a key press is `key`: the key, with the modifiers it takes held.
bool Matches(const KeyChord& key, const QKeyEvent& event);

// Whether a press held down and repeating repeats the command.
bool RepeatsFor(Repeats repeats, bool fromPad);
