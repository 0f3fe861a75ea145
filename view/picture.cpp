#include "view/picture.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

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

void TImage::ShowAtOnce(const QImage& next) {
    const QRect changed = ChangedArea(picture_, next);
    if (changed.isEmpty()) return;
    if (changed == next.rect()) {
        picture_ = next.copy();
    } else {
        const qsizetype offset = changed.x() * 4;
        const size_t bytes = static_cast<size_t>(changed.width()) * 4;
        for (int y = changed.top(); y <= changed.bottom(); ++y)
            std::memcpy(picture_.scanLine(y) + offset, next.constScanLine(y) + offset, bytes);
    }
    const int scale = ScaleOf(this);
    repaint(QRect(changed.topLeft() * scale, changed.size() * scale));
}

QRect ChangedArea(const QImage& shown, const QImage& next) {
    if (shown.size() != next.size() || shown.format() != next.format() || next.depth() != 32)
        return next.rect();
    const auto width = static_cast<size_t>(next.width());
    int top = -1, bottom = -1, left = next.width(), right = -1;
    for (int y = 0; y < next.height(); ++y) {
        const auto* a = reinterpret_cast<const quint32*>(shown.constScanLine(y));
        const auto* b = reinterpret_cast<const quint32*>(next.constScanLine(y));
        if (std::memcmp(a, b, width * 4) == 0) continue;
        if (top < 0) top = y;
        bottom = y;
        int x = 0;
        while (x < left && a[x] == b[x]) ++x;
        left = std::min(left, x);
        x = next.width() - 1;
        while (x > right && a[x] == b[x]) --x;
        right = std::max(right, x);
    }
    if (top < 0) return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
