#pragma once

#include <QLabel>

// A label that draws its text in device pixels: on a scaled screen the
// glyphs are rendered at the scaled size, with bold strokes of full weight
// (a scaled painter would embolden them at the unscaled size). Plain text,
// no frame, no margin.
class TLabel : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override;
    // The font at the size its glyphs have in device pixels.
    QFont InDevicePixels(QFont font) const;
};
