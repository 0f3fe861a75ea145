#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <span>

#include "game/replay.h"

class QWidget;
class TImage;

// Where the keys stand, at 1x: in the black margin left of the well, from
// its top down.
inline constexpr QRect KeyStripPlace(6, 37, 6, 208);

// The keys the player pressed up to `moment`, drawn as small white arrows
// on black in the margin beside the well, the newest at the top: Left and
// Right as arrows to their side, Up (the turn) and Down (the drop) up and
// down, Enter its bent arrow, any other key a dot. The keys pressed in the
// step that reached `moment` are red, as the gauge fills; the older ones
// below them go down the strip, as far as it reaches.
QImage KeyStripPicture(std::span<const Replay::Press> presses, size_t moment);

// The strip over a window of the game's, shown while a recording is watched.
class KeyStrip {
  public:
    explicit KeyStrip(QWidget& window);

    void Show(std::span<const Replay::Press> presses, size_t moment);
    void SetVisible(bool visible);
    void LayOut(int scale, QPoint origin);

  private:
    TImage* strip_;
};
