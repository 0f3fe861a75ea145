#pragma once
// Places and pictures of the game's windows at their larger sizes.

#include <QImage>
#include <QRect>
#include <cstdlib>

// A place of a window at 1x, at `by` times that.
inline QRect Enlarged(QRect rect, int by) {
    return QRect(rect.topLeft() * by, rect.size() * by);
}

// A picture with each pixel `by` x `by` pixels.
inline QImage Enlarged(const QImage& picture, int by) {
    return picture.scaled(picture.size() * by, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Whether the two rectangles have the same centre, to half of `unit` pixels.
inline bool SameCentre(QRect a, QRect b, int unit = 1) {
    const QPoint twice =
        2 * (a.topLeft() - b.topLeft()) + QPoint(a.width() - b.width(), a.height() - b.height());
    return std::abs(twice.x()) <= unit && std::abs(twice.y()) <= unit;
}
