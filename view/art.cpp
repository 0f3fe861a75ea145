#include "view/art.h"

#include <QString>

QImage LoadArt(const char* name) {
    return QImage(QStringLiteral(":/art/") + QString::fromLatin1(name))
        .convertToFormat(QImage::Format_RGB32);
}

QImage WithTransparentKey(const QImage& picture) {
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    if (result.isNull()) return result;
    const QRgb key = result.pixel(0, result.height() - 1);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if (line[x] == key) line[x] = qRgba(0, 0, 0, 0);
    }
    return result;
}
