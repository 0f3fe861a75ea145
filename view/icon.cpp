#include "view/icon.h"

#include <QPixmap>

#include "view/art.h"

namespace {

QImage Wisp() {
    return WithTransparentKey(LoadArt("komasrc.xpm").copy(48, 0, 16, 16));
}

QImage Enlarged(const QImage& wisp, int size) {
    return wisp.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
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
