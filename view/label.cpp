#include "view/label.h"

#include <QPainter>

QFont TLabel::InDevicePixels(QFont font) const {
    const qreal scale = devicePixelRatioF();
    if (font.pixelSize() > 0)
        font.setPixelSize(qRound(font.pixelSize() * scale));
    else
        font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

void TLabel::paintEvent(QPaintEvent*) {
    const qreal scale = devicePixelRatioF();
    QPainter painter(this);
    painter.scale(1 / scale, 1 / scale);
    painter.setFont(InDevicePixels(font()));
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect area(0, 0, qRound(width() * scale), qRound(height() * scale));
    painter.drawText(area, static_cast<int>(alignment()), text());
}
