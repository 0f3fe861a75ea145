#include "view/kept_centre.h"

#include <cmath>

#include "view/placement.h"

KeptCentre ResizedAroundCentre(const KeptCentre& before, QRect current, QSize size,
                               std::optional<QRect> area) {
    KeptCentre after = before;
    if (current != before.placed)
        after.centreTwice = 2 * current.topLeft() + QPoint(current.width(), current.height());
    const QPoint topLeftTwice = after.centreTwice - QPoint(size.width(), size.height());
    const QPoint topLeft(static_cast<int>(std::floor(topLeftTwice.x() / 2.0)),
                         static_cast<int>(std::floor(topLeftTwice.y() / 2.0)));
    const QRect wanted(topLeft, size);
    after.placed = area ? QRect(PlacedOnArea(size, *area, wanted.center()), size) : wanted;
    return after;
}
