#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <initializer_list>

#include "view/places.h"

class QFont;
class QPainter;
class QWidget;

// The game enlarges its windows itself, by a whole factor (1, 2, 3 ...), on
// top of whatever the desktop scales them by: every control at its place
// enlarged, every picture by whole pixels, every text in a font that much
// larger. A window at 1x is laid out exactly as it was made.

// The scale of the window that `control` belongs to; 1 unless ScaleWindow set another.
int ScaleOf(const QWidget* control);

// Scales the painter of `control` by its window's scale, so that the control
// paints in its window's pixels at 1x, each enlarged whole; gives the scale.
int EnlargeByWindowScale(QPainter& painter, const QWidget* control);

// The font enlarged by the scale of the window that `control` belongs to,
// for a window of its own that opens over it (a menu, a box).
QFont AtWindowScale(const QFont& font, const QWidget* control);

// Puts the window's controls at their `places` enlarged `scale` times, from
// `origin` on (the top left of the window but where the game is shown on a
// larger one), and enlarges the fonts of the window and of the controls with
// fonts of their own. The window's own size is left to the caller.
void ScaleWindow(QWidget* window, ControlPlaces places, int scale, QPoint origin = {});

// The largest scale at which windows of these sizes at 1x fit `area`; at least 1.
int LargestScale(QSize area, std::initializer_list<QSize> sizes);

// A top-level window moved and resized at once to `geometry`, a size the
// player cannot change.
void SetFixedGeometry(QWidget* window, QRect geometry);
