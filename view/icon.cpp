#include "view/icon.h"

#include <QPixmap>

#include "view/art.h"

QImage WispIcon(int size) {
    const QImage wisp = WithTransparentKey(LoadArt("komasrc.xpm").copy(48, 0, 16, 16));
    return wisp.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QIcon WispIcons() {
    QIcon icon;
    for (int size : IconSizes) icon.addPixmap(QPixmap::fromImage(WispIcon(size)));
    return icon;
}
