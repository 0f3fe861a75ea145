#include "app/input/shortcuts.h"

#include <QKeyEvent>

#include "game/game.h"

namespace {

std::optional<int> ScaleAskedBy(const QKeyEvent& event, int scale) {
    const Qt::KeyboardModifiers held = event.modifiers() & ~Qt::KeypadModifier;
    if (held != Qt::ControlModifier && held != (Qt::ControlModifier | Qt::ShiftModifier))
        return std::nullopt;
    switch (event.key()) {
        case Qt::Key_Equal:
        case Qt::Key_Plus:
            return scale + 1;
        case Qt::Key_Minus:
            return scale - 1;
        case Qt::Key_0:
            return 1;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<Asked> ShortcutOf(const QKeyEvent& event, const PlayerOptions& now) {
    PlayerOptions options = now;
    if (const std::optional<int> asked = ScaleAskedBy(event, now.windowScale)) {
        options.windowScale = *asked;
        return Asked{Command::Options, options};
    }
    const Qt::KeyboardModifiers held = event.modifiers() & ~Qt::KeypadModifier;
    const bool plain = !(held & (Qt::ControlModifier | Qt::AltModifier));
    std::optional<Command> command;
    switch (event.key()) {
        case Qt::Key_P:
        case Qt::Key_Pause:
            if (plain) command = Command::PauseOrResume;
            break;
        case Qt::Key_M:
            if (plain) command = Command::Options;
            options.soundOn = !now.soundOn;
            break;
        case Qt::Key_F11:
            if (held == Qt::NoModifier) command = Command::Options;
            options.fullscreen = !now.fullscreen;
            break;
        case Qt::Key_Menu:
            if (plain) command = Command::Menu;
            break;
        case Qt::Key_F10:
            if (held == Qt::ShiftModifier) command = Command::Menu;
            break;
        case Qt::Key_F1:
            if (plain) command = Command::Controls;
            break;
        case Qt::Key_N:
            if (held == Qt::ControlModifier) command = Command::NewGame;
            break;
        case Qt::Key_Q:
            if (held == Qt::ControlModifier) command = Command::Quit;
            break;
        default:
            break;
    }
    if (!command) return std::nullopt;
    if (event.isAutoRepeat()) return Asked{};
    return Asked{*command, options};
}

int GameKeyOf(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return 0;
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return VK_RETURN;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Down:
            return VK_DOWN;
        default:
            return 0;
    }
}
