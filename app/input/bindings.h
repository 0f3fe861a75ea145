#pragma once

#include <QString>
#include <optional>
#include <span>
#include <vector>

#include "app/commands.h"

class QKeyEvent;

// Which commands each key and each controller's button ask for: the one
// place the main window looks a press up. Made from the rows' defaults,
// the player's own keys and buttons set over them.
class Bindings {
  public:
    Bindings();

    bool operator==(const Bindings&) const = default;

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

    // The player's own keys or buttons of a command, instead of its defaults.
    void SetKeys(Command command, std::vector<KeyChord> keys);
    void SetButtons(Command command, std::vector<PadButton> buttons);
    bool KeysAreDefault(Command command) const;
    bool ButtonsAreDefault(Command command) const;

    // The command other than `command` that a key (or a button) asks for
    // already, among those the player binds; nothing where it is free.
    // Start and the pause share the controller's Start: never both can act.
    std::optional<Command> HolderOf(const KeyChord& key, Command command) const;
    std::optional<Command> HolderOf(PadButton button, Command command) const;

  private:
    static size_t Place(Command command) { return static_cast<size_t>(command); }
    struct Bound {
        std::vector<KeyChord> keys;
        std::vector<PadButton> buttons;

        bool operator==(const Bound&) const = default;
    };
    std::vector<Bound> bound_;  // at each command's place
};

// Whether a key press is `key`: the key, with the modifiers it takes held.
bool Matches(const KeyChord& key, const QKeyEvent& event);
// Whether a press can be both keys.
bool Overlap(const KeyChord& a, const KeyChord& b);

// Whether a press held down and repeating repeats the command.
bool RepeatsFor(Repeats repeats, bool fromPad);
