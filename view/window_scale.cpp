#include "view/window_scale.h"

#include <QFont>
#include <QPainter>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <limits>

namespace {

constexpr const char* ScaleProperty = "wispetWindowScale";
constexpr const char* OriginProperty = "wispetWindowOrigin";

QFont Rescaled(QFont font, int from, int to) {
    if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() / from * to);
    else
        font.setPointSizeF(font.pointSizeF() / from * to);
    return font;
}

}  // namespace

int ScaleOf(const QWidget* control) {
    const QVariant scale = control->window()->property(ScaleProperty);
    return scale.isValid() ? scale.toInt() : 1;
}

int EnlargeByWindowScale(QPainter& painter, const QWidget* control) {
    const int scale = ScaleOf(control);
    if (scale != 1) painter.scale(scale, scale);
    return scale;
}

QFont AtWindowScale(const QFont& font, const QWidget* control) {
    return Rescaled(font, 1, ScaleOf(control));
}

void ScaleWindow(QWidget* window, ControlPlaces places, int scale, QPoint origin) {
    const int from = ScaleOf(window);
    if (scale == from && origin == window->property(OriginProperty).toPoint()) return;
    for (const ControlPlace& place : places) {
        auto* control = window->findChild<QWidget*>(place.name, Qt::FindDirectChildrenOnly);
        if (!control) continue;
        control->setGeometry(
            QRect(origin + place.rect.topLeft() * scale, place.rect.size() * scale));
        if (scale != from && control->testAttribute(Qt::WA_SetFont))
            control->setFont(Rescaled(control->font(), from, scale));
    }
    if (scale != from) window->setFont(Rescaled(window->font(), from, scale));
    window->setProperty(ScaleProperty, scale);
    window->setProperty(OriginProperty, origin);
}

int LargestScale(QSize area, std::initializer_list<QSize> sizes) {
    int scale = std::numeric_limits<int>::max();
    for (const QSize size : sizes)
        scale = std::min({scale, area.width() / size.width(), area.height() / size.height()});
    return std::max(scale, 1);
}

void SetFixedGeometry(QWidget* window, QRect geometry) {
    // Freed first, so that the window takes its new place and size in one step.
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->setGeometry(geometry);
    window->setFixedSize(geometry.size());
}
