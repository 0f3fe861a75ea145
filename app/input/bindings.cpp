#include "app/input/bindings.h"

#include <QKeyEvent>
#include <algorithm>

#include "app/input/key_words.h"

namespace {

// A command's defaults.
std::vector<KeyChord> DefaultKeys(const CommandRow& row) {
    std::vector<KeyChord> keys;
    for (const KeyChord& key : row.keys)
        if (!key.None()) keys.push_back(key);
    return keys;
}
std::vector<PadButton> DefaultButtons(const CommandRow& row) {
    std::vector<PadButton> buttons;
    for (const std::optional<PadButton>& button : row.buttons)
        if (button) buttons.push_back(*button);
    return buttons;
}

// Two commands that may share a key or a button: never both can act at once.
bool MayShare(Command a, Command b) {
    const auto startOrPause = [](Command c) { return c == Command::Start || c == Command::Pause; };
    return startOrPause(a) && startOrPause(b);
}

}  // namespace

Bindings::Bindings() {
    for (const CommandRow& row : CommandRows)
        bound_.push_back({DefaultKeys(row), DefaultButtons(row)});
}

void Bindings::SetKeys(Command command, std::vector<KeyChord> keys) {
    bound_[Place(command)].keys = std::move(keys);
}

void Bindings::SetButtons(Command command, std::vector<PadButton> buttons) {
    bound_[Place(command)].buttons = std::move(buttons);
}

bool Bindings::KeysAreDefault(Command command) const {
    return bound_[Place(command)].keys == DefaultKeys(RowOf(command));
}

bool Bindings::ButtonsAreDefault(Command command) const {
    return bound_[Place(command)].buttons == DefaultButtons(RowOf(command));
}

std::optional<Command> Bindings::HolderOf(const KeyChord& key, Command command) const {
    for (const CommandRow& row : CommandRows) {
        if (!row.binding || row.command == command || MayShare(row.command, command)) continue;
        for (const KeyChord& held : KeysOf(row.command))
            if (Overlap(held, key)) return row.command;
    }
    return std::nullopt;
}

std::optional<Command> Bindings::HolderOf(PadButton button, Command command) const {
    for (const CommandRow& row : CommandRows) {
        if (!row.binding || row.command == command || MayShare(row.command, command)) continue;
        const std::span<const PadButton> held = ButtonsOf(row.command);
        if (std::find(held.begin(), held.end(), button) != held.end()) return row.command;
    }
    return std::nullopt;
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
    return KeyName(keys.front());
}

QString Bindings::ShownButton(Command command) const {
    const std::span<const PadButton> buttons = ButtonsOf(command);
    if (buttons.empty()) return {};
    return ButtonText(buttons.front());
}

bool Matches(const KeyChord& key, const QKeyEvent& event) {
    if (event.key() != key.chord.key()) return false;
    const Qt::KeyboardModifiers counted =
        Qt::KeyboardModifierMask & ~(key.free | Qt::KeypadModifier);
    return (event.modifiers() & counted) == (key.chord.keyboardModifiers() & counted);
}

bool Overlap(const KeyChord& a, const KeyChord& b) {
    if (a.chord.key() != b.chord.key()) return false;
    const Qt::KeyboardModifiers counted =
        Qt::KeyboardModifierMask & ~(a.free | b.free | Qt::KeypadModifier);
    return (a.chord.keyboardModifiers() & counted) == (b.chord.keyboardModifiers() & counted);
}

bool RepeatsFor(Repeats repeats, bool fromPad) {
    return repeats == Repeats::KeysAndPad || (repeats == Repeats::Keys && !fromPad);
}
