#include "view/draw_pace.h"

#include <QScreen>
#include <QThread>
#include <QWidget>
#include <algorithm>

namespace {

constexpr qreal UnknownRefreshRate = 60;

}  // namespace

DrawPace::DrawPace(const QWidget& window, std::function<void()> draw)
    : window_(window), draw_(std::move(draw)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (held_) DrawNow();
    });
}

qint64 DrawPace::RefreshNs() const {
    const QScreen* screen = window_.screen();
    const qreal rate = screen ? screen->refreshRate() : 0;
    return static_cast<qint64>(1e9 / (rate >= 1 ? rate : UnknownRefreshRate));
}

qint64 DrawPace::Due() const {
    return last_.isValid() ? std::max<qint64>(RefreshNs() - last_.nsecsElapsed(), 0) : 0;
}

void DrawPace::Ask(bool paced) {
    const qint64 due = paced ? Due() : 0;
    if (due == 0) {
        DrawNow();
        return;
    }
    held_ = true;
    if (!timer_.isActive()) timer_.start(static_cast<int>((due + 999999) / 1000000));
}

void DrawPace::Sleep(int ms) {
    qint64 us = ms * qint64{1000};
    if (held_) {
        const qint64 wait = std::min(Due() / 1000, us);
        QThread::usleep(static_cast<unsigned long>(wait));
        us -= wait;
        DrawNow();
    }
    QThread::usleep(static_cast<unsigned long>(std::max<qint64>(us, 0)));
}

void DrawPace::Drop() {
    held_ = false;
    timer_.stop();
}

void DrawPace::DrawNow() {
    Drop();
    last_.start();
    draw_();
}
