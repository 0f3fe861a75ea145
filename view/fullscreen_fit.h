#pragma once

#include <QRect>
#include <QSize>
#include <initializer_list>

// How the game is shown on a whole output: enlarged by the largest whole
// factor at which it fits, and at which the windows that open over it (the
// name dialog) fit too, at least 1; centred, its free space halved. What it
// leaves of the output is painted in the night sky's deep blue. No
// stretching: every pixel of the game is `scale` pixels each way.
struct FullscreenFit {
    int scale = 1;
    QRect game;  // where the game lies on the output, from the output's top left
};

FullscreenFit FitWhole(QSize output, QSize game, std::initializer_list<QSize> over = {});

// The deep blue around the game.
inline constexpr int FullscreenSky[3] = {0, 25, 80};
