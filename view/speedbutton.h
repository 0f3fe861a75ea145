#pragma once

#include <QImage>
#include <QToolButton>

// A flat button that shows only its glyph: a thin raised border while the
// pointer is over it, a sunken one while it is held down. It never takes
// the keyboard focus.
class TSpeedButton : public QToolButton {
  public:
    // The glyph's transparent colour is that of its bottom-left pixel.
    TSpeedButton(QWidget* parent, const QImage& glyph);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    QImage glyph_;
};
