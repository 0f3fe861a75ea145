#include "view/speedbutton.h"

#include <QPainter>

#include "view/art.h"
#include "view/window_scale.h"

namespace {

const QColor Highlight(255, 255, 255);
const QColor Shadow(128, 128, 128);

// A one-pixel bevel: `topLeft` along the top and left, `bottomRight` along
// the bottom and right.
void DrawBevel(QPainter& painter, QRect r, QColor topLeft, QColor bottomRight) {
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

}  // namespace

TSpeedButton::TSpeedButton(QWidget* parent, const QImage& glyph)
    : QToolButton(parent), glyph_(WithTransparentKey(glyph)) {
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void TSpeedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Drawn in the window's pixels at 1x.
    const QRect area(QPoint(0, 0), size() / EnlargeByWindowScale(painter, this));
    const bool down = isDown();
    // Held down, the glyph sinks by a pixel.
    const QPoint offset = down ? QPoint(1, 1) : QPoint(0, 0);
    painter.drawImage(
        QPoint((area.width() - glyph_.width()) / 2, (area.height() - glyph_.height()) / 2) + offset,
        glyph_);
    if (down)
        DrawBevel(painter, area, Shadow, Highlight);
    else if (underMouse())
        DrawBevel(painter, area, Highlight, Shadow);
}

void TSpeedButton::enterEvent(QEnterEvent* event) {
    QToolButton::enterEvent(event);
    update();
}

void TSpeedButton::leaveEvent(QEvent* event) {
    QToolButton::leaveEvent(event);
    update();
}
