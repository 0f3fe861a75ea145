#pragma once

#include <QImage>
#include <QWidget>

// A control that shows a picture at its top-left corner, the picture's
// pixels enlarged whole (never smoothed) when the game or the screen scales
// the window.
// Transparent pixels let the controls beneath show through.
class TImage : public QWidget {
  public:
    TImage(QWidget* parent, const QImage& picture, bool opaque);

    QImage& picture() { return picture_; }
    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture) { picture_ = picture; }
    // Shows `next` in place of the picture, on screen before it returns.
    // Only the part that differs from the picture shown is copied and
    // painted again: a picture that is already shown costs no drawing.
    void ShowAtOnce(const QImage& next);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage picture_;
};

// The smallest rectangle that holds every pixel in which `shown` and `next`
// differ; empty where they are alike, and the whole of `next` where their
// sizes or formats differ or their pixels are not 32 bits.
QRect ChangedArea(const QImage& shown, const QImage& next);
