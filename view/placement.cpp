#include "view/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "view/window_system.h"

namespace {

// The window's start along one axis of the area: `wanted` moved into the
// area; a window longer than the area starts at its start, or ends at its
// end when `keepEnd`.
int OnArea(int wanted, int length, int areaStart, int areaLength, bool keepEnd) {
    if (length > areaLength) return keepEnd ? areaStart + areaLength - length : areaStart;
    return std::clamp(wanted, areaStart, areaStart + areaLength - length);
}

}  // namespace

QPoint PlacedOnArea(QSize size, QRect area, std::optional<QPoint> centre) {
    // Centred on the area as the game has always been: its free space halved.
    const QPoint wanted = centre ? *centre - QPoint((size.width() - 1) / 2, (size.height() - 1) / 2)
                                 : area.topLeft() + QPoint((area.width() - size.width()) / 2,
                                                           (area.height() - size.height()) / 2);
    return {OnArea(wanted.x(), size.width(), area.x(), area.width(), true),
            OnArea(wanted.y(), size.height(), area.y(), area.height(), false)};
}

void PlaceOnScreen(QWidget& window, std::optional<QPoint> centre) {
    if (OnWayland()) return;
    const QScreen* screen = centre ? QGuiApplication::screenAt(*centre) : nullptr;
    if (!screen) screen = window.screen();
    if (!screen) return;
    // The frame's size, where a window manager has framed the window.
    window.move(PlacedOnArea(window.frameGeometry().size(), screen->availableGeometry(), centre));
}
