#pragma once

#include <QPoint>
#include "view/label.h"

// A label by which its borderless window is dragged. It reports every
// button press; StartWindowMove, called for a left press, hands the move to
// the window system, or where that refuses, lets the window follow the
// pointer until the button is released.
class TDragLabel : public TLabel {
    Q_OBJECT

  public:
    using TLabel::TLabel;

    void StartWindowMove(QPoint globalPos);

  signals:
    void mouseDown(Qt::MouseButton button, QPoint globalPos);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool following_ = false;
    QPoint grabOffset_;  // pointer position relative to the window
};
