#include "view/fullscreen_fit.h"

#include <algorithm>

#include "view/window_scale.h"

FullscreenFit FitWhole(QSize output, QSize game, std::initializer_list<QSize> over) {
    int scale = LargestScale(output, {game});
    for (const QSize size : over) scale = std::min(scale, LargestScale(output, {size}));
    const QSize shown = game * scale;
    const QPoint at((output.width() - shown.width()) / 2, (output.height() - shown.height()) / 2);
    return {scale, QRect(at, shown)};
}
