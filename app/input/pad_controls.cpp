#include "app/input/pad_controls.h"

#include <Qt>

int MenuKeyOf(PadPress press) {
    switch (press.button) {
        case PadButton::Left:
            return Qt::Key_Left;
        case PadButton::Right:
            return Qt::Key_Right;
        case PadButton::Up:
        case PadButton::StickUp:
            return Qt::Key_Up;
        case PadButton::Down:
            return Qt::Key_Down;
        case PadButton::A:
        case PadButton::Start:
            return press.repeat ? 0 : Qt::Key_Return;
        case PadButton::B:
        case PadButton::Back:
            return press.repeat ? 0 : Qt::Key_Escape;
        case PadButton::X:
        case PadButton::Y:
        case PadButton::LeftShoulder:
        case PadButton::RightShoulder:
            return 0;
    }
    return 0;
}

std::optional<ArcadeKey> ArcadeKeyOf(PadPress press) {
    switch (press.button) {
        case PadButton::Up:
        case PadButton::StickUp:
            return ArcadeKey::Up;
        case PadButton::Down:
            return ArcadeKey::Down;
        case PadButton::Left:
            return ArcadeKey::Left;
        case PadButton::Right:
            return ArcadeKey::Right;
        case PadButton::A:
        case PadButton::Start:
            return ArcadeKey::Confirm;
        case PadButton::B:
            return ArcadeKey::Delete;
        case PadButton::X:
        case PadButton::Y:
        case PadButton::Back:
        case PadButton::LeftShoulder:
        case PadButton::RightShoulder:
            return std::nullopt;
    }
    return std::nullopt;
}
