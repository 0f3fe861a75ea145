#include "view/art.h"

#include <QImageReader>
#include <QString>

QImage LoadArt(const char* name) {
    // Read as XPM, without asking the image plugins whether they know the
    // file: the first such question loads every plugin (JPEG, GIF, ...) and
    // their libraries, which the game never needs.
    QImageReader reader(QStringLiteral(":/art/") + QString::fromLatin1(name), "xpm");
    reader.setAutoDetectImageFormat(false);
    return reader.read().convertToFormat(QImage::Format_RGB32);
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
