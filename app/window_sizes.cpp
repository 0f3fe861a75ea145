#include "app/window_sizes.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "view/placement.h"
#include "view/places.h"
#include "view/window_scale.h"

WindowSizes::WindowSizes(QWidget& window, std::function<void(int, QPoint)> layOut)
    : window_(window), layOut_(std::move(layOut)) {}

int WindowSizes::Scale() const {
    return Fullscreen() ? fullscreen_.windowedScale() : ScaleOf(&window_);
}

int WindowSizes::Largest() const {
    if (!window_.screen()) return 1;
    return LargestScale(window_.screen()->availableGeometry().size(),
                        {SizeOf(MainWindowPlaces), SizeOf(NameDialogPlaces)});
}

void WindowSizes::SetScale(int scale) {
    scale = std::clamp(scale, 1, Largest());
    if (Fullscreen()) return fullscreen_.SetWindowedScale(scale);
    if (scale == Scale()) return;
    layOut_(scale, {});
    std::optional<QRect> area;
    if (window_.screen()) area = window_.screen()->availableGeometry();
    placed_ = ResizedAroundCentre(placed_, QRect(window_.pos(), window_.size()),
                                  SizeOf(MainWindowPlaces) * scale, area);
    SetFixedGeometry(&window_, placed_.placed);
}

void WindowSizes::SetFullscreen(bool on) {
    if (on == Fullscreen()) return;
    const int scale = Scale();
    if (on) return fullscreen_.Enter();
    fullscreen_.Leave();  // back where it was, at the size it had
    SetScale(scale);
}

void WindowSizes::FitScreen() {
    if (!window_.isVisible()) return;
    if (Fullscreen()) return fullscreen_.Cover();
    if (Scale() > Largest()) return SetScale(Largest());
    PlaceOnScreen(window_, window_.frameGeometry().center());
}
