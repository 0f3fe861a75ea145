#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

// Where the top left corner of a window of `size` goes on a screen's
// available `area`: its centre on `centre` (a pixel, as QRect::center gives
// it), or on the middle of the area, and moved as little as it takes to lie
// wholly inside the area. A window taller than the area keeps its title bar
// on it, its top at the area's top; one wider keeps the close button at its
// right end on it, its right edge at the area's right.
QPoint PlacedOnArea(QSize size, QRect area, std::optional<QPoint> centre = std::nullopt);

// Places a top-level window, shown or not, with PlacedOnArea on the available
// area (without panels and docks) of the screen that holds `centre`, or of its
// own screen. Under Wayland the compositor places every window itself, and
// the window is left where it is.
//
// A window that changes its size keeps its centre on screen with
// PlaceOnScreen(window, centreBefore), centreBefore its frameGeometry().center()
// before the change.
void PlaceOnScreen(QWidget& window, std::optional<QPoint> centre = std::nullopt);
