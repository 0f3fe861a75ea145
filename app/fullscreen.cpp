#include "app/fullscreen.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include "view/fullscreen_fit.h"
#include "view/places.h"
#include "view/window_scale.h"
#include "view/window_system.h"

FullscreenWindow::FullscreenWindow(QWidget& window,
                                   std::function<void(int scale, QPoint origin)> layOut)
    : window_(window), layOut_(std::move(layOut)) {}

void FullscreenWindow::Enter() {
    if (on_) return;
    on_ = true;
    windowedScale_ = scaleBefore_ = ScaleOf(&window_);
    windowed_ = window_.geometry();
    QPalette sky = window_.palette();
    sky.setColor(QPalette::Window, QColor(FullscreenSky[0], FullscreenSky[1], FullscreenSky[2]));
    window_.setPalette(sky);
    window_.setAutoFillBackground(true);
    window_.installEventFilter(this);
    // Covered by the window itself, where no window manager does it, and
    // asked of the window system, which keeps it above panels and docks.
    window_.setMinimumSize(0, 0);
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    Cover();
}

void FullscreenWindow::Cover() {
    if (!on_) return;
    const QScreen* screen = window_.screen();
    const Qt::WindowStates state = window_.windowState();
    // A Wayland compositor gives a fullscreen window the output's size
    // itself, and the window fills it.
    const bool covered = OnWayland() || !screen || window_.geometry() == screen->geometry();
    if (!covered) {
        // A new place given to a fullscreen window ends its fullscreen
        // state: the place first, then the state.
        if (state & Qt::WindowFullScreen) window_.setWindowState(state & ~Qt::WindowFullScreen);
        window_.setGeometry(screen->geometry());
    }
    if (!(window_.windowState() & Qt::WindowFullScreen))
        window_.setWindowState(window_.windowState() | Qt::WindowFullScreen);
    Fit();
}

void FullscreenWindow::Leave() {
    if (!on_) return;
    on_ = false;
    window_.removeEventFilter(this);
    window_.setWindowState(window_.windowState() & ~Qt::WindowFullScreen);
    window_.setAutoFillBackground(false);
    window_.setPalette(QPalette());
    layOut_(scaleBefore_, QPoint());
    SetFixedGeometry(&window_, windowed_);
}

void FullscreenWindow::Fit() {
    const FullscreenFit fit =
        FitWhole(window_.size(), SizeOf(MainWindowPlaces), {SizeOf(NameDialogPlaces)});
    layOut_(fit.scale, fit.game.topLeft());
}

bool FullscreenWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Resize) Fit();
    return QObject::eventFilter(watched, event);
}

bool StartsFullscreenByItself() {
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP")
               .split(':')
               .contains("gamescope", Qt::CaseInsensitive) ||
           qEnvironmentVariable("SteamDeck") == "1";
}
