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

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage picture_;
};
