#include "view/icon.h"

#include <QPixmap>

#include "view/art.h"

namespace {

QImage Wisp() {
    return WithTransparentKey(LoadArt("komasrc.xpm").copy(48, 0, 16, 16));
}

// Each pixel of the wisp becomes a square of pixels. Copied rather than
// scaled: the toolkit's scaling starts its drawing threads, before the first frame.
QImage Enlarged(const QImage& wisp, int size) {
    const int scale = size / wisp.width();
    QImage enlarged(size, size, wisp.format());
    for (int y = 0; y < size; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(wisp.constScanLine(y / scale));
        auto* out = reinterpret_cast<QRgb*>(enlarged.scanLine(y));
        for (int x = 0; x < size; ++x) out[x] = in[x / scale];
    }
    return enlarged;
}

}  // namespace

QImage WispIcon(int size) {
    return Enlarged(Wisp(), size);
}

QIcon WispIcons() {
    const QImage wisp = Wisp();
    QIcon icon;
    for (int size : IconSizes) icon.addPixmap(QPixmap::fromImage(Enlarged(wisp, size)));
    return icon;
}
