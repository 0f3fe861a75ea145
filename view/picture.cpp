#include "view/picture.h"

#include <QPainter>

#include "view/window_scale.h"

TImage::TImage(QWidget* parent, const QImage& picture, bool opaque)
    : QWidget(parent), picture_(picture) {
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    EnlargeByWindowScale(painter, this);
    painter.drawImage(0, 0, picture_);
}
