#include "view/label.h"

#include <QPainter>

void TLabel::paintEvent(QPaintEvent*) {
    const qreal scale = devicePixelRatioF();
    QPainter painter(this);
    painter.scale(1 / scale, 1 / scale);
    QFont scaled = font();
    if (scaled.pixelSize() > 0)
        scaled.setPixelSize(qRound(scaled.pixelSize() * scale));
    else
        scaled.setPointSizeF(scaled.pointSizeF() * scale);
    painter.setFont(scaled);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect area(0, 0, qRound(width() * scale), qRound(height() * scale));
    painter.drawText(area, static_cast<int>(alignment()), text());
}
