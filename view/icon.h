#pragma once

#include <QIcon>
#include <QImage>
#include <array>

// The game's icon in every size the desktop is given: the will-o'-the-wisp of
// the sprite sheet on a transparent background, enlarged by whole pixels.
inline constexpr std::array<int, 5> IconSizes{16, 32, 48, 64, 128};

// One size, a multiple of the tile's 16 pixels.
QImage WispIcon(int size);

// All of IconSizes, for the windows' title bars and task lists.
QIcon WispIcons();
