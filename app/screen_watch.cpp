#include "app/screen_watch.h"

#include <QScreen>
#include <QWindow>

void ScreenWatch::Follow(QWindow* window) {
    if (!window || window == window_) return;
    window_ = window;
    connect(window, &QWindow::screenChanged, this, [this](QScreen* screen) {
        Watch(screen);
        changed_();
    });
    Watch(window->screen());
}

void ScreenWatch::Watch(QScreen* screen) {
    disconnect(geometry_);
    disconnect(available_);
    if (!screen) return;
    geometry_ = connect(screen, &QScreen::geometryChanged, this, [this] { changed_(); });
    available_ = connect(screen, &QScreen::availableGeometryChanged, this, [this] { changed_(); });
}
