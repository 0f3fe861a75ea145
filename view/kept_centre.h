#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

// Where a window goes when it changes its size and keeps its centre. The
// centre is kept in half pixels, so that going back to a size puts the
// window back exactly; a window the player has moved since its last change
// keeps the centre of where it is now.
struct KeptCentre {
    QRect placed;        // where the last change of size put the window
    QPoint centreTwice;  // the centre it was given then, in half pixels
};

// The window at `current` takes `size`: its new place, moved as little as it
// takes to lie on the screen's available `area` where there is one, and what
// the next change keeps.
KeptCentre ResizedAroundCentre(const KeptCentre& before, QRect current, QSize size,
                               std::optional<QRect> area);
