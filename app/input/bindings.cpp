#include "app/input/bindings.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <algorithm>

namespace {

// A controller's buttons as the menu names them.
constexpr const char* ButtonNames[] = {"Left", "Right", "Up",    "Down", "Stick up", "A", "B",
                                       "X",    "Y",     "Start", "Back", "LB",       "RB"};
static_assert(std::size(ButtonNames) == static_cast<size_t>(PadButton::RightShoulder) + 1);

}  // namespace

Bindings::Bindings() {
    for (const CommandRow& row : CommandRows) {
        Bound bound;
        for (const KeyChord& key : row.keys)
            if (!key.None()) bound.keys.push_back(key);
        for (const std::optional<PadButton>& button : row.buttons)
            if (button) bound.buttons.push_back(*button);
        bound_.push_back(std::move(bound));
    }
}

std::vector<Command> Bindings::Of(const QKeyEvent& event) const {
    std::vector<Command> commands;
    for (const CommandRow& row : CommandRows) {
        const std::vector<KeyChord>& keys = bound_[Place(row.command)].keys;
        if (std::any_of(keys.begin(), keys.end(),
                        [&](const KeyChord& k) { return Matches(k, event); }))
            commands.push_back(row.command);
    }
    return commands;
}

std::vector<Command> Bindings::Of(PadButton button) const {
    std::vector<Command> commands;
    for (const CommandRow& row : CommandRows) {
        const std::vector<PadButton>& buttons = bound_[Place(row.command)].buttons;
        if (std::find(buttons.begin(), buttons.end(), button) != buttons.end())
            commands.push_back(row.command);
    }
    return commands;
}

QString Bindings::ShownKey(Command command) const {
    const std::span<const KeyChord> keys = KeysOf(command);
    if (keys.empty()) return {};
    return QKeySequence(keys.front().chord).toString(QKeySequence::PortableText);
}

QString Bindings::ShownButton(Command command) const {
    const std::span<const PadButton> buttons = ButtonsOf(command);
    if (buttons.empty()) return {};
    return ButtonNames[static_cast<size_t>(buttons.front())];
}

bool Matches(const KeyChord& key, const QKeyEvent& event) {
    if (event.key() != key.chord.key()) return false;
    const Qt::KeyboardModifiers counted =
        Qt::KeyboardModifierMask & ~(key.free | Qt::KeypadModifier);
    return (event.modifiers() & counted) == (key.chord.keyboardModifiers() & counted);
}

bool RepeatsFor(Repeats repeats, bool fromPad) {
    return repeats == Repeats::KeysAndPad || (repeats == Repeats::Keys && !fromPad);
}
