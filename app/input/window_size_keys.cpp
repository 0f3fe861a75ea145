#include "app/input/window_size_keys.h"

#include <QKeyEvent>

std::optional<int> ScaleAskedBy(const QKeyEvent& event, int scale) {
    const Qt::KeyboardModifiers held = event.modifiers() & ~Qt::KeypadModifier;
    // Shift is often needed to type + at all.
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
