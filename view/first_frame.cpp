#include "view/first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>

void FirstFrameWatch::Watch(QWindow* window) {
    if (told_ || window_ || !window) return;
    window_ = window;
    window->installEventFilter(this);
}

bool FirstFrameWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Expose && window_->isExposed()) {
        window_->removeEventFilter(this);
        told_ = true;
        // Posted, so that it runs once this expose has painted and shown the frame.
        QTimer::singleShot(0, this, [this] { shown_(); });
    }
    return false;
}
